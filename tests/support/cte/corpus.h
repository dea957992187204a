// What the corpora of changed CT-e share (support/mutacoes): the refusals that every way in of a CT-e adds to the
// published schemas', each by a rule that no type of theirs states, and the mode's element that its own schema judges.
#pragma once

#include "dfe/cte/cte.h"
#include "dfe/xml/texto_xml.h"
#include "support/mutacoes/mutacoes.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace velvora::test {

inline constexpr Excecao kRegrasDoCTe[] = {
    {"CNPJ", "another first digit", "a CNPJ carries its check digits"},
    {"CPF", "another first digit", "a CPF carries its check digits"},
    {"cMun", "another first digit", "a municipality of the IBGE table and of its group's state"},
    {"cMunIni", "another first digit", "the same"},
    {"cMunFim", "another first digit", "the same"},
    {"cMunEnv", "another first digit", "the same"},
    {"modal", "another code", "the mode's code names the mode's element that the document holds"},
    {"chCTe", "another first digit", "a processed CT-e's protocol is of the CT-e's key"},
    {"infCte", nullptr, "the Id is the key, which every field of it must agree with"},
    {"cUF", nullptr, "the key's state"},
    {"dhEmi", "29 February of a leap year", "the key's year and month"},
    {"serie", nullptr, "the key's series"},
    {"nCT", nullptr, "the key's number"},
    {"tpEmis", nullptr, "the key's kind of issue"},
    {"cCT", nullptr, "the key's numeric code"},
    {"cDV", nullptr, "the key's check digit"},
    {"digVal", nullptr,
     "base64 held to its alphabet and padding without blanks around it: libxml2 takes a sign before it, and "
     "collapses blanks"},
    {"hashCSRT", nullptr, "the same"},
};

/// The rules above and `mais`, which come first.
inline std::vector<Excecao> ComAsRegrasDoCTe(std::initializer_list<Excecao> mais)
{
    std::vector<Excecao> todas(mais);
    todas.insert(todas.end(), std::begin(kRegrasDoCTe), std::end(kRegrasDoCTe));
    return todas;
}

/// The mode's element on its own, in the namespace that it inherits inside the document: the document's schema
/// lets any element stand there, and the mode's own schema judges it.
inline QByteArray ElementoDoModal(const QByteArray& xml, const QByteArray& tag)
{
    // Its start tag may declare the namespace again.
    const qsizetype simples = xml.indexOf('<' + tag + '>'), declarando = xml.indexOf('<' + tag + ' ');
    const qsizetype inicio =
        simples < 0 || declarando < 0 ? std::max(simples, declarando) : std::min(simples, declarando);
    const qsizetype interior = xml.indexOf('>', inicio) + 1, fim = xml.indexOf("</" + tag + '>', interior);
    return '<' + tag + " xmlns=\"" + cte::kNameSpaceCTe + "\">" +
           (inicio < 0 || fim < 0 ? QByteArray() : xml.sliced(interior, fim - interior)) + "</" + tag + '>';
}

} // namespace velvora::test
