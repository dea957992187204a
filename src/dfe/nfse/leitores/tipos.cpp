// The types that each provider's layout gives its elements, which its reader holds each value to before it reads the
// document. Where the provider has published schemas, its table in tipos/ is written from them by
// tools/tipos_da_nfse.sh, so that the verdict is the same whether the schemas are installed or not; a provider of a
// family with schemas but none of its own is held to the family's, the union of its providers' schemas; the families
// without schemas have tables written by hand from their layouts.
#include "dfe/nfse/leitores/leitura.h"
#include "dfe/xml/tipo_do_leiaute.h"

namespace velvora::nfse::leitura {
namespace {

using dfe::TipoDoLeiaute;

constexpr TipoDoLeiaute kABRASFv1[] = {
#include "dfe/nfse/tipos/abrasf_v1.inc"
};
constexpr TipoDoLeiaute kABRASFv2[] = {
#include "dfe/nfse/tipos/abrasf_v2.inc"
};
constexpr TipoDoLeiaute kGinfes[] = {
#include "dfe/nfse/tipos/abrasf_v1_ginfes.inc"
};
constexpr TipoDoLeiaute kBetha1[] = {
#include "dfe/nfse/tipos/abrasf_v1_betha.inc"
};
constexpr TipoDoLeiaute kISSNet[] = {
#include "dfe/nfse/tipos/abrasf_v1_issnet.inc"
};
constexpr TipoDoLeiaute kWebISS[] = {
#include "dfe/nfse/tipos/abrasf_v1_webiss.inc"
};
constexpr TipoDoLeiaute kCuritiba[] = {
#include "dfe/nfse/tipos/abrasf_v1_curitiba.inc"
};
constexpr TipoDoLeiaute kSimplISS[] = {
#include "dfe/nfse/tipos/abrasf_v1_simpliss.inc"
};
constexpr TipoDoLeiaute kABRASFv2Modelo[] = {
#include "dfe/nfse/tipos/abrasf_v2_modelo.inc"
};
constexpr TipoDoLeiaute kFiorilli[] = {
#include "dfe/nfse/tipos/abrasf_v2_fiorilli.inc"
};
constexpr TipoDoLeiaute kBetha2[] = {
#include "dfe/nfse/tipos/abrasf_v2_betha.inc"
};
constexpr TipoDoLeiaute kEL[] = {
#include "dfe/nfse/tipos/el.inc"
};
constexpr TipoDoLeiaute kISSDSF[] = {
#include "dfe/nfse/tipos/issdsf.inc"
};
constexpr TipoDoLeiaute kSP[] = {
#include "dfe/nfse/tipos/sp.inc"
};
constexpr TipoDoLeiaute kInfisc[] = {
#include "dfe/nfse/tipos/infisc.inc"
};
constexpr TipoDoLeiaute kInfisc11[] = {
#include "dfe/nfse/tipos/infisc_v11.inc"
};
constexpr TipoDoLeiaute kEGoverneISS[] = {
#include "dfe/nfse/tipos/egoverneiss.inc"
};
constexpr TipoDoLeiaute kEquiplano[] = {
#include "dfe/nfse/tipos/equiplano.inc"
};
constexpr TipoDoLeiaute kGoverna[] = {
#include "dfe/nfse/tipos/governa.inc"
};
constexpr TipoDoLeiaute kCONAM[] = {
#include "dfe/nfse/tipos/conam.inc"
};
constexpr TipoDoLeiaute kAgili1[] = {
#include "dfe/nfse/tipos/agili_v1.inc"
};
constexpr TipoDoLeiaute kAgili2[] = {
#include "dfe/nfse/tipos/agili_v2.inc"
};

/// One made per table: by the table itself, since two tables may have as many lines.
template <const auto& linhas>
const dfe::TiposDoLeiaute* Tabela()
{
    static const dfe::TiposDoLeiaute tipos(linhas);
    return &tipos;
}

/// The state that a group gives its municipality, by its letters; its elements are looked at by name alone, so that
/// the family's rules of case are its readers' to apply.
std::string_view UfDoGrupo(const Trecho& grupo)
{
    for (const Trecho& elemento : grupo.Elementos())
        if (const std::string_view nome = elemento.Nome(); nome == "Uf" || nome == "UF" || nome == "Estado")
            return elemento.Interior().Bytes();
    return {};
}

/// The tables that a provider's document is held to: its schema's, and its family's for what that one leaves untyped.
/// The readers read a group under each name that the family's providers give it (the construction as the model
/// spells it and as the others do, a municipality in the model's place) and the model's groups that a provider's
/// schema lacks, so a value there that its own schema does not type is held to the family's type of it.
struct Tabelas {
    const dfe::TiposDoLeiaute& proprias;
    const dfe::TiposDoLeiaute* familia; ///< null where the provider's table is its family's

    /// The element's type in the group, and the table that holds it; null where neither types it.
    std::pair<const TipoDoLeiaute*, const dfe::TiposDoLeiaute*> Do(std::string_view pai,
                                                                   std::string_view elemento) const
    {
        if (const TipoDoLeiaute* tipo = proprias.Do(pai, elemento))
            return {tipo, &proprias};
        if (familia)
            if (const TipoDoLeiaute* tipo = familia->Do(pai, elemento))
                return {tipo, familia};
        return {nullptr, nullptr};
    }
};

/// The element's attributes that the layout types, each "@" and its name in the group of the element's name; a
/// signature's, which the answers echo and no reader reads, are left alone.
void ConferirAtributos(const Trecho& elemento, const Tabelas& tabelas)
{
    for (const dfe::TiposDoLeiaute* tipos : {&tabelas.proprias, tabelas.familia}) {
        const dfe::TiposDoLeiaute::Grupo* grupo = tipos ? tipos->DoGrupo(elemento.Nome()) : nullptr;
        if (!grupo)
            continue;
        for (const dfe::TiposDoLeiaute::Grupo::Tipo& tipo : grupo->tipos)
            if (tipo.tipo && tipo.elemento.starts_with('@') &&
                tabelas.Do(elemento.Nome(), tipo.elemento).second == tipos)
                tipos->Conferir(*tipo.tipo, elemento.Atributo(tipo.elemento.substr(1)));
    }
}

/// Whether the element is the empty one of a person's and a company's document that its group holds side by side,
/// the other with a value, as some providers of the second layout have both written.
bool DocumentoQueNaoSeAplica(const Trecho& grupo, const Trecho& elemento, const TipoDoLeiaute& tipo)
{
    if ((tipo.tipo != TipoDoLeiaute::CPF && tipo.tipo != TipoDoLeiaute::CNPJ) || !elemento.Valor().Vazio())
        return false;
    const std::string_view outro = tipo.tipo == TipoDoLeiaute::CPF ? "Cnpj" : "Cpf";
    return std::ranges::any_of(grupo.Elementos(),
                               [&](const Trecho& irmao) { return irmao.Nome() == outro && !irmao.Valor().Vazio(); });
}

/// The value's text, its references resolved, where it holds any.
std::string TextoDoValor(const Conteudo& valor)
{
    const std::string_view bytes = valor.Bytes();
    return bytes.find_first_of("&<") == std::string_view::npos ? std::string(bytes) : valor.Texto().toStdString();
}

void ConferirGrupo(const Trecho& grupo, const Tabelas& tabelas, std::vector<const char*>& decimais)
{
    // A municipality is held to its group's state once the state is held to its own type.
    struct Municipio {
        Trecho elemento;
        const TipoDoLeiaute* tipo;
        const dfe::TiposDoLeiaute* tipos;
    };
    std::vector<Municipio> municipios;
    for (const Trecho& elemento : grupo.Elementos()) {
        if (elemento.Nome() != "Signature")
            ConferirAtributos(elemento, tabelas);
        if (!elemento.Elementos().empty()) {
            if (elemento.Nome() != "Signature")
                ConferirGrupo(elemento, tabelas, decimais);
            continue;
        }
        const auto [tipo, tipos] = tabelas.Do(grupo.Nome(), elemento.Nome());
        if (!tipo || DocumentoQueNaoSeAplica(grupo, elemento, *tipo))
            continue;
        if (tipo->tipo == TipoDoLeiaute::Municipio) {
            municipios.push_back({elemento, tipo, tipos});
            continue;
        }
        const Conteudo valor = elemento.Valor();
        tipos->Conferir(*tipo, valor);
        // A number that its type takes in another form of XML's decimal ("+150.00", ".50", "150.") is read as
        // the decimal that it writes; where the type's pattern refuses those forms, Conferir refused it.
        if (!valor.Vazio() && dfe::DecimaisDoXml::OutraForma(TextoDoValor(valor)))
            decimais.push_back(valor.Bytes().data());
    }
    for (const auto& [elemento, tipo, tipos] : municipios) {
        // A municipality of fewer digits, which the layouts' whole number takes, is completed by the readers.
        if (const std::string_view codigo = elemento.Valor().Bytes();
            !codigo.empty() && codigo.size() < 7 &&
            std::ranges::all_of(codigo, [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        tipos->Conferir(*tipo, elemento.Valor(), UfDoGrupo(grupo));
    }
}

} // namespace

const dfe::TiposDoLeiaute* TiposDaFamilia(TLayOutXML familia, TVersaoNFSe versao)
{
    switch (familia) {
    case loABRASFv1: return Tabela<kABRASFv1>();
    case loABRASFv2: return Tabela<kABRASFv2>();
    case loEL: return Tabela<kEL>();
    case loISSDSF: return Tabela<kISSDSF>();
    case loSP: return Tabela<kSP>();
    case loInfisc: return versao == ve110 ? Tabela<kInfisc11>() : Tabela<kInfisc>(); // the schemas are of 1.0
    case loEGoverneISS: return Tabela<kEGoverneISS>();
    case loEquiplano: return Tabela<kEquiplano>();
    case loGoverna: return Tabela<kGoverna>();
    case loCONAM: return Tabela<kCONAM>();
    case loAgili: return versao == ve100 ? Tabela<kAgili1>() : Tabela<kAgili2>();
    default: return nullptr;
    }
}

const dfe::TiposDoLeiaute* TiposDoProvedor(TnfseProvedor provedor)
{
    // The providers whose own published schemas judge their answers; the model's second layout by its three
    // versions, since the provider's settings do not say which of them its city runs.
    switch (provedor) {
    case proGINFES: return Tabela<kGinfes>();
    case proBetha: return Tabela<kBetha1>();
    case proISSNET: return Tabela<kISSNet>();
    case proWebISS: return Tabela<kWebISS>();
    case proIssCuritiba: return Tabela<kCuritiba>();
    case proSimplISS: return Tabela<kSimplISS>();
    case proABRASFv2: return Tabela<kABRASFv2Modelo>();
    case proFiorilli: return Tabela<kFiorilli>();
    case proBethav2: return Tabela<kBetha2>();
    default: return TiposDaFamilia(ProvedorToLayoutXML(provedor), ProvedorToVersaoNFSe(provedor));
    }
}

std::vector<const char*> ConferirTipos(const Trecho& documento, TnfseProvedor provedor)
{
    std::vector<const char*> decimais;
    const dfe::TiposDoLeiaute* tipos = TiposDoProvedor(provedor);
    if (!tipos)
        return decimais;
    const dfe::TiposDoLeiaute* familia = TiposDaFamilia(ProvedorToLayoutXML(provedor), ProvedorToVersaoNFSe(provedor));
    ConferirGrupo(documento, Tabelas{*tipos, familia == tipos ? nullptr : familia}, decimais);
    return decimais;
}

} // namespace velvora::nfse::leitura
