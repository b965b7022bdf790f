/*
 * Describes the number changes to the schema and gives each a text form, made of its type name, a
 * sign for the operation and the amount.
 */
#include "utilities/ValueModification.h"

namespace Quorvel::Utilkit::ValueModification {

void AddInt::Describe(Schema<AddInt>& type) { type.Field("Amount", &AddInt::Amount); }
// The sign is fixed, so an `Amount` of 5 ends in "+5" and one of -5 in "+-5".
std::string AddInt::ToString() const { return Format("{0} +{1}", FullTypeName(typeid(*this)), Amount); }

void SubtractInt::Describe(Schema<SubtractInt>& type) { type.Field("Amount", &SubtractInt::Amount); }
std::string SubtractInt::ToString() const { return Format("{0} -{1}", FullTypeName(typeid(*this)), Amount); }

void SetInt::Describe(Schema<SetInt>& type) { type.Field("Amount", &SetInt::Amount); }
std::string SetInt::ToString() const { return Format("{0} ={1}", FullTypeName(typeid(*this)), Amount); }

void MultiplyFloat::Describe(Schema<MultiplyFloat>& type) { type.Field("Amount", &MultiplyFloat::Amount); }
std::string MultiplyFloat::ToString() const { return Format("{0} *{1}", FullTypeName(typeid(*this)), Amount); }

} // namespace Quorvel::Utilkit::ValueModification
