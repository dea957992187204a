// The types that the NF-e's and the CT-e's published schemas give every field of the authority's answers: a status
// of three digits, a key of 44 digits and no blank, a moment of an offset from -11:00 to +12:00 in whole hours, a
// protocol of 15 digits, an environment of 1 or 2, a text of its length and no outer blank, a version of its layout.
// A field that a reader takes from a group of an answer is held to them whether the schemas are installed or not.
// Each family has a table of its own: the groups of their answers share names (infProt, infEvento, infInut) and not
// their types.
#pragma once

#include "dfe/familia.h"
#include "dfe/xml/tipo_do_leiaute.h"

namespace velvora::dfe {

/// By the answer's group and element. Each made once.
const TiposDoLeiaute& TiposDasRespostasDaNFe();
const TiposDoLeiaute& TiposDasRespostasDoCTe();
/// The family's: the NF-e's, or the CT-e's for the families of transport.
const TiposDoLeiaute& TiposDasRespostas(const Familia& familia);

} // namespace velvora::dfe
