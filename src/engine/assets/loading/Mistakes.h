#pragma once

#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/serialization/DataNode.h"
#include "engine/serialization/TypeInfo.h"

/// Collects what is wrong with the content. A mistake in a template that is placed many times counts once.
class Mistakes {
public:
    void Report(const SourceLocation& where, std::string whatIsWrong);
    /// Lists the choices when there are few, and otherwise suggests one that is spelt nearly alike.
    void ReportUnknown(const SourceLocation& where, std::string_view what, std::string_view name,
                       std::vector<std::string> choices);
    void ReportRepeatedKeys(const DataNode& map);

    /// Runs a hook, and puts at `where` whatever it reports, throws, or logs as an error.
    void Check(const SourceLocation& where, const std::function<void(ContentProblems&)>& hook);

    /// As "file:line: what is wrong", in the order of the files.
    std::vector<std::string> Lines() const;

private:
    std::set<std::tuple<std::string, int, std::string>> found;
};
