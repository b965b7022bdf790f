#pragma once

#include "engine/core/Object.h"
#include "engine/serialization/Schema.h"

/// A named piece of content that is shared by everything that refers to it. The resource store owns the authored ones.
class Asset : public Object {
public:
    const std::string& ObjectName() const final { return objectName; }
    void SetObjectName(std::string name) { objectName = std::move(name); }

    /// Enters the asset in whatever index it belongs to. Every asset gets this call before any gets `OnLoaded`.
    virtual void Enlist(ContentProblems&) {}
    /// All content has been read, so the assets that this one refers to are complete.
    virtual void OnLoaded() {}
    /// The authoring-time hook, run by `check-content` only. An error that it logs is reported as a mistake here.
    virtual void OnEdited() {}

private:
    std::string objectName;
};
