// Each family of NFS-e requests described once, as whole documents: the body that the generator writes for each
// request, the form in which the notes' RPS travel in them, how their roots open where the provider's file does not
// say, and the group of the cancellation. One engine reads each half: TNFSeG the bodies, TNFSeWebService the rest.
// What single providers change in them is a field of their profile rows (PedidosNFSe).
#pragma once

#include "dfe/nfse/provedores.h"
#include "dfe/xml/texto_xml.h"

#include <algorithm>
#include <initializer_list>

namespace velvora::nfse {

class TNFSeG;

/// How an RPS travels in a provider's requests: its element `elemento` as the writer wrote it (the second layout's
/// declaration, as the provider's row names it, where `declaracao`; the whole RPS where neither, with the texts
/// `retirados` taken out of it), under the name `nome` where it has one, with `atributos` added to its opening,
/// inside the group `envoltorio` where there is one. `prefixado` puts the provider's Prefixo4 before the three
/// names. A signed RPS carries its signature after the element, or inside it.
struct FormaDoRps {
    const char* elemento = nullptr;
    bool declaracao = false;
    const char* envoltorio = nullptr;
    const char* nome = nullptr;
    bool prefixado = true;
    const char* atributos = "";
    /// A few texts, held in the row itself so that a row can be a constant.
    class Textos {
    public:
        constexpr Textos(std::initializer_list<const char*> textos) : tamanho_(textos.size())
        {
            if (textos.size() > std::size(textos_))
                throw "too many texts for a form of the RPS"; // fails the constant's compilation
            std::ranges::copy(textos, textos_);
        }
        const char* const* begin() const { return textos_; }
        const char* const* end() const { return textos_ + tamanho_; }

    private:
        const char* textos_[3] = {};
        std::size_t tamanho_;
    };
    Textos retirados = {dfe::kDeclaracaoUtf8};
};

inline constexpr FormaDoRps kRpsInteiro = {};
inline constexpr FormaDoRps kInfRps = {.elemento = "InfRps", .envoltorio = "Rps"};
inline constexpr FormaDoRps kDeclaracao = {.declaracao = true, .envoltorio = "Rps"};
inline constexpr FormaDoRps kDeclaracaoAgili = {.declaracao = true, .nome = "DeclaracaoPrestacaoServico"};
inline constexpr FormaDoRps kNotaFiscal = {.elemento = "rgm:NotaFiscal", .prefixado = false};
inline constexpr FormaDoRps kNFSeInfisc = {.elemento = "NFS-e", .prefixado = false};
inline constexpr FormaDoRps kRpsSP = {.elemento = "RPS", .prefixado = false, .atributos = R"( xmlns="")"};
/// NFSeBrasil's RPS out of its groups, in one Rps.
inline constexpr FormaDoRps kRpsNFSeBrasil = {
    .envoltorio = "Rps", .prefixado = false, .retirados = {"</Rps>", "<Rps>", "<InfRps>"}};

/// How a request's root opens beyond the provider file's namespaces: with Equiplano's schema location of the
/// request `esquema`, with SP's namespace, or with the data's namespaces and the schema instance's and XML
/// Schema's.
enum class Abertura : quint8 { Equiplano, SP, ComXsiEXsd };

struct AberturaDoPedido {
    ServicoNFSe servico;
    Abertura abertura;
    const char* esquema = nullptr;
};

/// A family's requests. The bodies: the function that writes each (none for a request that the family lacks).
/// The wrapping: the forms of the RPS, chosen by what the provider's writer writes and not by the version of its file
/// (as written and signed, none where a signed RPS cannot travel; and, for a writer that writes the second layout's
/// declaration, as written, the signed one travelling as its declaration),
/// the openings of the roots where they are not the provider file's, and the group of the common model's
/// cancellation, which the substitution closes before its RPS. Agili's first version also names the city hall's
/// management unit after the opening of its batch consult, its cancellation and its substitution.
struct PedidosDaFamilia {
    using Corpo = void (*)(TNFSeG&);
    Corpo Lote, Gerar, Situacao, ConsultaDeLote, PorRps, ConsultaDeNFSe, Cancelamento;
    Corpo AbrirSessao = nullptr, FecharSessao = nullptr;
    const FormaDoRps* rps = &kInfRps;
    const FormaDoRps* rpsAssinado = &kInfRps;
    const FormaDoRps* rpsDaDeclaracao = &kDeclaracao;
    std::initializer_list<AberturaDoPedido> aberturas = {};
    PedidoDoCancelamento cancelamento = PedidoDoCancelamento::Prefixado;
};

/// The description of the provider's family; the common model's for a family without one of its own.
const PedidosDaFamilia& DescricaoDosPedidos(TnfseProvedor provedor);

} // namespace velvora::nfse
