// The types that the NF-e's and the CT-e's published schemas give the fields of the authority's answers that say
// what an answer is of and what became of it: a status of three digits, a key of 44 digits and no blank, a moment of
// an offset from -11:00 to +12:00 in whole hours, a summary's amount without sign. A field that a reader takes from a
// group of an answer is held to them whether the schemas are installed or not.
#pragma once

#include "dfe/xml/tipo_do_leiaute.h"

namespace velvora::dfe {

/// By the answer's group and element. Made once.
const TiposDoLeiaute& TiposDasRespostas();

} // namespace velvora::dfe
