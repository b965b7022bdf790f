#include "utilities/DataAssetWithID.h"

namespace Quorvel::Utilkit {
namespace {

// A table is as long as its largest id, so a slip of the finger must not cost gigabytes.
constexpr int LargestId = 99'999;

} // namespace

void IdentifiedAsset::Describe(Schema<IdentifiedAsset>& type) { type.Field("Id", &IdentifiedAsset::id).Required(); }

void IdentifiedAsset::SetID(int newId) {
    const int lastId = std::exchange(id, newId);
    if (lastId != newId) OnIdChanged(lastId);
}

void IdentifiedAsset::Enlist(ContentProblems& problems) {
    if (id < 0 || id > LargestId) return problems.Report(Format("the id {0} is not between 0 and {1}", id, LargestId));
    const Ref<ObjectLookupTable> table = GetLookup();
    if (table && !table->TryPlace(*this))
        problems.Report(
            Format("duplicate id {0}: {1} has it already", id, table->Item(id)->EngineObject()->ObjectName()));
}

} // namespace Quorvel::Utilkit
