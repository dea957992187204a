// A type's blanks as its schema's whiteSpace facet derives them: kept by a type of xs:string, so that each counts in
// its length and a pattern or code list without blanks refuses one at either end; collapsed before anything else by
// every other type (xs:token, xs:ID, numbers), so that blanks at the ends and runs inside are taken where the
// collapsed value is of the type.
#include "dfe/erro.h"
#include "dfe/resposta_recebida.h"
#include "dfe/xml/tipo_do_leiaute.h"

#include <gtest/gtest.h>

namespace velvora::dfe {
namespace {

constexpr TipoDoLeiaute kLinhas[] = {
    // A year of xs:short, and the same digits of xs:string.
    {"g", "ano", TipoDoLeiaute::Digitos, 1, 2, 0, 0, "", TipoDoLeiaute::Recolhidos},
    {"g", "cStat", TipoDoLeiaute::Digitos, 3, 3, 0, 0, ""},
    // An Id of xs:ID with a pattern, and one of xs:ID alone.
    {"g", "@Id", TipoDoLeiaute::Padrao, 0, 0, 0, 0, "ID[0-9]{3}", TipoDoLeiaute::Recolhidos},
    {"g", "@Ref", TipoDoLeiaute::NomeXs, 0, 0, 0, 0, "", TipoDoLeiaute::Recolhidos},
    // A state of xs:string of length 2 that the group requires, and one that it does not.
    {"g", "Uf", TipoDoLeiaute::Texto, 2, 2, 2, 0, ""},
    {"g", "UfOpcional", TipoDoLeiaute::Texto, 2, 2, 1, 0, ""},
    // Texts whose type collapses blanks, measured collapsed.
    {"g", "curto", TipoDoLeiaute::Texto, 1, 5, 2, 0, "", TipoDoLeiaute::Recolhidos},
    {"g", "longo", TipoDoLeiaute::Texto, 5, 10, 2, 0, "", TipoDoLeiaute::Recolhidos},
    // A token's codes, one of them of two words.
    {"g", "cEAN", TipoDoLeiaute::Codigos, 0, 0, 0, 0, "SEM GTIN|1", TipoDoLeiaute::Recolhidos},
};

struct Caso {
    const char* campo; ///< an element, or "@" and an attribute of <g>
    const char* valor; ///< as written
    bool tomado;
};

constexpr Caso kCasos[] = {
    {"ano", "24", true},          {"ano", " 24", true},
    {"ano", "24\t\r\n ", true},   {"ano", "&#32;24", true},
    {"ano", "2 4", false},        {"ano", "", false},
    {"ano", "   ", false},        {"cStat", "100", true},
    {"cStat", " 100", false},     {"cStat", "100 ", false},
    {"@Id", "ID123", true},       {"@Id", " ID123 ", true},
    {"@Id", "ID 123", false},     {"@Id", "", false},
    {"@Ref", "CTe135", true},     {"@Ref", "_a.b-c\xC3\x83", true},
    {"@Ref", " a1 ", true},       {"@Ref", "1abc", false},
    {"@Ref", "-a", false},        {"@Ref", "a:b", false},
    {"@Ref", "a b", false},       {"@Ref", "", false},
    {"Uf", "SP", true},           {"Uf", " SP", false},
    {"Uf", "SP ", false},         {"Uf", "  ", false},
    {"Uf", "S", false},           {"UfOpcional", " S", true},
    {"UfOpcional", " SP", false}, {"curto", "a    b", true},
    {"curto", " abcde\n", true},  {"curto", "abcdef", false},
    {"curto", "  ", false},       {"longo", "a    b", false},
    {"longo", "ab   c", false},   {"longo", "abc   def", true},
    {"cEAN", "SEM GTIN", true},   {"cEAN", " SEM \t GTIN ", true},
    {"cEAN", "SEMGTIN", false},
};

TEST(BrancosDosTipos, EachTypeTakesOrRefusesBlanksAsItsWhiteSpaceFacetDoes)
{
    const TiposDoLeiaute tipos(kLinhas);
    for (const Caso& caso : kCasos) {
        const std::string_view campo = caso.campo;
        const bool atributo = campo.starts_with('@');
        const QByteArray xml =
            atributo ? QByteArray("<g ") + (caso.campo + 1) + "=\"" + caso.valor + "\"/>"
                     : QByteArray("<g>\n  <") + caso.campo + ">" + caso.valor + "</" + caso.campo + "></g>";
        SCOPED_TRACE(xml.toStdString());
        const auto documento = RespostaIndexada(xml);
        const Trecho grupo = documento->Tudo().Grupo("g");
        const Conteudo lido = atributo ? grupo.Atributo(campo.substr(1)) : grupo.CampoFilho(campo);
        const TipoDoLeiaute* tipo = tipos.Do("g", campo);
        ASSERT_TRUE(tipo);
        try {
            tipos.Conferir(*tipo, lido);
            EXPECT_TRUE(caso.tomado) << "taken";
        } catch (const EVEVaDFeErro& erro) {
            EXPECT_FALSE(caso.tomado) << erro.Mensagem().toStdString();
            if (!atributo) {
                EXPECT_TRUE(erro.Mensagem().contains(QString("na linha 2, coluna 3, o elemento <%1>").arg(caso.campo)))
                    << erro.Mensagem().toStdString();
            }
        }
    }
}

} // namespace
} // namespace velvora::dfe
