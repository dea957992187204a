// The simple type that a family's layout gives each element, by its group's name and its own, so that a reader holds
// every value to it without the schemas: a decimal to its digits and sign, a number to its digits, a text to its
// length and blanks, a code to its group's list, a moment to its offsets, an identity to its check digits.
//
// A family's table is written from its published schemas by tools/tipos_dos_leiautes.py; each line names the type's
// kind and its measures, as TipoDoLeiaute says.
#pragma once

#include "dfe/xml/documento_xml.h"

#include <QRegularExpression>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velvora::dfe {

struct TipoDoLeiaute {
    enum Tipo {
        Codigos, ///< one of `texto`'s codes, split by "|", as written
        /// yyyy-mm-dd of this century, alone; with `c` = 1 a real date written dd/mm/yyyy, with `c` = 2 one written
        /// yyyymmdd; with `d` = 1 the empty value is taken, and so is `texto` where it is not empty, as no date
        Data,
        Hora,       ///< hh:mm:ss
        MomentoUTC, ///< yyyy-mm-ddThh:mm:ss and an offset of whole hours from -11:00 to +12:00; no Z, no fraction
        /// `a` digits at most before the point, none to the left of another (so "0" alone for less than one), and
        /// after it from `b` to `c`, or none; `d`: 1 when 0 alone is taken, 2 when a zero written with decimals is
        /// taken, 4 when nothing above 100 is, 8 when the separator is a comma rather than a point, 16 when it is
        /// either, 32 when the decimals are always written
        Decimal,
        Digitos,   ///< from `a` to `b` digits
        Natural,   ///< from `a` to `b` digits, the first of them not 0; 0 alone where `c` is 1
        Municipio, ///< seven digits, a municipality of the IBGE table, of the state of the group's UF
        /// from `a` to `b` characters, no blank at either end, each from the space to "ÿ"; with `c` = 1, any
        /// characters; with `c` = 2, any characters, but a text of blanks alone is empty; with `c` = 3, any
        /// characters, but no blank at either end. Blanks are counted as `brancos` says.
        Texto,
        /// one of `texto`'s forms, split by "|": a word as written, "#a-b" for from a to b digits, "@dd#n" for one of
        /// the digits dd and n digits after it; and `a` to `b` characters where they are not 0
        Formas,
        Padrao, ///< `texto`, a pattern of the schemas' kind, and `a` to `b` characters where they are not 0
        /// a decimal of any form that XML's decimal takes, of `a` significant digits at most (any where 0) and `b`
        /// of them after the point at most; not below 0 where `d` is 1; an integer's form, with no point, where `c`
        /// is 1
        XsDecimal,
        /// XML's date and time: yyyy-mm-ddThh:mm:ss, a fraction, and Z or an offset up to 14:00 at most; with `c` = 1
        /// yyyy-mm-ddThh:mm:ss alone
        MomentoXs,
        DataXs, ///< XML's date: yyyy-mm-dd alone, and Z or an offset up to 14:00 at most; or a MomentoXs where `c` is 1
        CNPJ,   ///< 14 digits whose last two are its check digits; empty where `c` is 1
        CPF,    ///< 11 digits the same
        NomeXs, ///< XML's name without a colon, as xs:ID and xs:NCName are: a letter or "_" first, no blank
    };
    /// What the type does with the blanks of a value (space, tab, line feed, carriage return), as its schema's
    /// whiteSpace facet derives it.
    enum Brancos : uint8_t {
        /// The value's own, as xs:string's: each counts in its length and its pattern, so that a type whose pattern
        /// or codes have none refuses a blank at either end.
        Mantidos,
        /// Collapsed before anything is judged, as every type not of xs:string is (xs:token, xs:ID, numbers, dates,
        /// base 64): none at the ends, and each inner run one space. The value is read so.
        Recolhidos,
    };

    const char* pai;
    const char* elemento;
    Tipo tipo;
    int a, b, c, d;
    const char* texto;
    Brancos brancos = Mantidos;
};

/// A family's types, found by group and element. Made once, and shared by every reading after.
class TiposDoLeiaute {
public:
    explicit TiposDoLeiaute(std::span<const TipoDoLeiaute> linhas);
    ~TiposDoLeiaute();
    Q_DISABLE_COPY_MOVE(TiposDoLeiaute)

    /// The types of one group's elements, each with its name's key (FilhosDosGrupos::Chave), spread by the key over
    /// twice as many places as there are types or more, so that finding one mostly takes a look at one place.
    struct Grupo {
        struct Tipo {
            uint32_t chave = 0;
            std::string_view elemento;
            const TipoDoLeiaute* tipo = nullptr; ///< null at an empty place
        };
        std::vector<Tipo> tipos;
        int bits = 0; ///< the places are 2 to the `bits`

        size_t Lugar(uint32_t chave) const { return Espalhado(chave, bits); }
    };
    /// The place of a key among 2 to the `bits` places.
    static size_t Espalhado(uint32_t chave, int bits) { return bits ? (chave * 0x9E3779B1U) >> (32 - bits) : 0; }

    /// Null where the layout gives the element no simple type there.
    const TipoDoLeiaute* Do(std::string_view pai, std::string_view elemento) const;
    /// Null where the layout gives the group's elements no simple types.
    const Grupo* DoGrupo(std::string_view pai) const;
    /// The element's type in the group, found by its name's key; null where it has none.
    static const TipoDoLeiaute* Em(const Grupo& grupo, uint32_t chave, std::string_view elemento);

    /// Refuses the document at the element when `lido` is not of its type, nor of any other type that the table
    /// gives the same element in the same group; an element that is absent is left to its description. `uf` is the
    /// group's state, for a municipality.
    void Conferir(const TipoDoLeiaute& tipo, const Conteudo& lido, std::string_view uf = {}) const
    {
        if (lido.Presente() && (lido.Aparado() || !TomadoDeImediato(tipo, lido.Bytes())))
            ConferirPorInteiro(tipo, lido, uf);
    }
    /// A text of the type as it is read: collapsed where the type collapses blanks ("Sem   fila" is "Sem fila").
    static QString Lido(const TipoDoLeiaute& tipo, QString texto);

private:
    static bool MesmoNome(std::string_view um, std::string_view outro);
    /// Whether a value of the kinds that most fields are is of its type, told from its bytes as written: true only
    /// where ConferirPorInteiro would take it, false where that must tell.
    bool TomadoDeImediato(const TipoDoLeiaute& tipo, std::string_view bytes) const;
    /// Whether the value is one of the type's codes.
    bool UmDosCodigosDe(const TipoDoLeiaute& tipo, std::string_view valor) const;
    /// Conferir for a value that the look at its bytes alone does not take.
    void ConferirPorInteiro(const TipoDoLeiaute& tipo, const Conteudo& lido, std::string_view uf) const;
    /// The same, by one of the element's types alone.
    void ConferirUm(const TipoDoLeiaute& tipo, const Conteudo& lido, std::string_view uf) const;

    struct Chave {
        std::string_view pai, elemento;
        bool operator==(const Chave&) const = default;
    };
    struct Espalhar {
        size_t operator()(const Chave& chave) const;
    };

    std::unordered_map<Chave, const TipoDoLeiaute*, Espalhar> linhas_;
    std::unordered_map<const TipoDoLeiaute*, QRegularExpression> padroes_;
    std::unordered_map<std::string_view, Grupo> grupos_;
    /// The groups again, by their names' keys as a group's types are by theirs, so that a group is found with no
    /// hashing of its name.
    struct LugarDoGrupo {
        uint32_t chave = 0;
        std::string_view pai;
        const Grupo* grupo = nullptr; ///< null at an empty place
    };
    std::vector<LugarDoGrupo> lugaresDosGrupos_;
    int bitsDosGrupos_ = 0;
    const TipoDoLeiaute* primeira_ = nullptr;
    /// Of each line of codes whose codes have 7 letters at most, those codes each as one number (Curto), in order;
    /// empty for the others, whose codes are walked.
    std::vector<std::vector<uint64_t>> codigos_;
    /// The further types of an element that the table gives more than one, by its first.
    std::unordered_map<const TipoDoLeiaute*, std::vector<const TipoDoLeiaute*>> alternativas_;
};

/// Names are a few letters: compared letter by letter here, rather than by a call.
inline bool MesmasLetras(std::string_view um, std::string_view outro)
{
    if (um.size() != outro.size())
        return false;
    for (size_t i = 0; i < um.size(); ++i) {
        if (um[i] != outro[i])
            return false;
    }
    return true;
}

inline bool TiposDoLeiaute::MesmoNome(std::string_view um, std::string_view outro)
{
    return MesmasLetras(um, outro);
}

/// A type stands at its key's place or at the first empty one after it; an empty place ends the search.
inline const TipoDoLeiaute* TiposDoLeiaute::Em(const Grupo& grupo, uint32_t chave, std::string_view elemento)
{
    const size_t mascara = grupo.tipos.size() - 1;
    for (size_t lugar = grupo.Lugar(chave);; lugar = (lugar + 1) & mascara) {
        const Grupo::Tipo& tipo = grupo.tipos[lugar];
        if (!tipo.tipo)
            return nullptr;
        if (tipo.chave == chave && MesmoNome(tipo.elemento, elemento))
            return tipo.tipo;
    }
}

/// The values that a family's types took written as XML's decimal otherwise than with digits and a point ("+150.00",
/// ".50", "150."), each by where its bytes lie in its document. While one lives, on its thread, Conteudo reads each
/// of those values as the decimal that it writes (150.00, 0.50, 150); every other value is read by its one form.
///
///     const DecimaisDoXml decimais(valores); // noted while the document was held to its types
///     nota.ValorServicos = grupo.Campo("ValorServicos").Moeda();
class DecimaisDoXml {
public:
    explicit DecimaisDoXml(std::vector<const char*> valores);
    ~DecimaisDoXml();
    Q_DISABLE_COPY_MOVE(DecimaisDoXml)

    /// Whether a text that XML's decimal takes is written otherwise than with digits and a point.
    static bool OutraForma(std::string_view texto);
    /// The value written with digits and a point, where it is one of the living set's; nothing elsewhere.
    static std::optional<std::string> ComoDecimal(const Conteudo& lido);

private:
    std::vector<const char*> valores_;
    const DecimaisDoXml* anterior_;
};

/// The text with its blanks collapsed as a type not of xs:string has them: none at the ends, each inner run one
/// space. A text with none to collapse is answered as it is.
QString SemBrancosARecolher(const QString& texto);
/// Whether the text is a name of XML without a colon (an NCName), as xs:ID and xs:NCName are.
bool NomeSemDoisPontos(const QString& texto);

/// Whether the 14 or 11 digits carry their right check digits.
bool DigitosDoCNPJ(std::string_view cnpj);
bool DigitosDoCPF(std::string_view cpf);

} // namespace velvora::dfe
