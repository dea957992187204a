// The types that the NF-e's and the CT-e's published schemas give every field of the authority's answers: a status
// of three digits, a key of 44 digits and no blank, a moment of an offset from -11:00 to +12:00 in whole hours, a
// protocol of 15 digits, an environment of 1 or 2, a text of its length and no outer blank, a version of its layout.
// A field that a reader takes from a group of an answer is held to them whether the schemas are installed or not.
// Each answer's root has types of its own, its own service's schema's: two answers hold groups of one name (infProt,
// infEvento, dhRecbto in a protocol) that their schemas type otherwise, and so do the families.
#pragma once

#include "dfe/familia.h"
#include "dfe/xml/tipo_do_leiaute.h"

#include <string_view>

namespace velvora::dfe {

class Trecho;

/// The types of the family's answer, or stored form, whose root is named `raiz` ("retConsSitNFe", "nfeProc"); null
/// where no published schema of the family's gives that root. Each made once.
const TiposDoLeiaute* TiposDaRaiz(const Familia& familia, std::string_view raiz);

/// The types that hold `grupo`: those of the outermost element around it, itself included, that is a root of the
/// family's and types it, so that a protocol is held as the answer that brought it types it; where none does (a
/// CT-e's consultation, whose schema leaves its protocol's content unchecked), those of `doLeiaute`, the stored form
/// of the group's own layout ("nfeProc" for a protocol).
const TiposDoLeiaute* TiposDoGrupo(const Familia& familia, const Trecho& grupo, std::string_view doLeiaute);
/// The same of the family of those letters ("NFe", "CTe").
const TiposDoLeiaute* TiposDoGrupo(std::string_view sigla, const Trecho& grupo, std::string_view doLeiaute);

/// The first element from `elemento` down, in the order written, that is a root of the family's: the answer inside
/// what wraps it. Nothing where there is none.
Trecho RaizDaResposta(const Familia& familia, const Trecho& elemento);

} // namespace velvora::dfe
