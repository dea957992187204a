// The providers' published schemas as the judge of the requests that the component sends: for a provider's file,
// one RPS and a batch of three are sent, then every other request that the provider has, and each data document, as
// it went (unescaped where the envelope carries it as text), must pass `xmllint --schema` with the provider's schema
// and have every signature in it verified by xmlsec1.
//
//     const ProvedorPublicado ginfes{"GINFES v03", "Ginfes", arquivo, {{Pedido::Lote, "EnviarLoteRpsEnvio",
//                                    "GINFES/servico_enviar_lote_rps_envio_v03.xsd"}, ...}};
//     EXPECT_TRUE(Julgar(ginfes));
#pragma once

#include "support/nfse/provedor.h"

#include <functional>
#include <vector>

namespace velvora::nfse::test {

/// The requests that a provider may have. Lote is sent twice: with one RPS and with three.
enum class Pedido { Lote, Situacao, ConsultaDeLote, PorRps, NFSe, Cancelamento, Gerar, Sincrono, Substituicao };

/// A request of the provider: the root of its data document and the published schema that judges it, a path under
/// schemas/nfse.
struct EsquemaDoPedido {
    Pedido pedido;
    const char* raiz;
    const char* esquema;
};

/// A provider's setup: what Cidades.ini names it, its whole file (the loopback addresses are added) and its
/// requests. A request that the list lacks must be refused before anything is sent.
struct ProvedorPublicado {
    const char* nome; ///< for the failure messages
    const char* provedor;
    QString arquivo;
    std::vector<EsquemaDoPedido> pedidos;
    /// What the setup changes in each RPS, where the schema's copy narrows a code to its city's list.
    std::function<void(TNFSe&)> ajustar = {};
};

/// The common model's providers whose published schemas judge their requests, each with its real settings
/// (namespaces, prefixes and schema files), the example files of docs/nfse among them.
const std::vector<ProvedorPublicado>& ProvedoresPublicados();

/// A request as it went: its envelope and its data document, or why there is none; and the refusal that stopped it
/// before anything was sent, if one did.
struct PedidoEnviado {
    QByteArray envelope, documento;
    std::string falha;
    QString recusa;
};

/// The three RPS of the batch, numbered 101 to 103 of series "A": a construction service with deductions, every
/// tax withheld, an intermediary and a company taker with a municipal registration; a person taker; a company
/// taker without one. Names and texts hold "&", "<", quotes and accents. The single RPS is the first.
std::vector<TNFSe> RpsPublicados();

/// The data document of a request: the element `raiz` where the envelope holds it as markup, else the text of the
/// element that carries it escaped, unescaped. Empty when neither holds it.
QByteArray DocumentoDoPedido(const QByteArray& envelope, const QString& raiz);

/// xmlsec1's verdict on each signature of the document where its receiver verifies it, with every attribute Id (or
/// id) taken as an identifier: one that refers to an element by its Id in `envelope`, where the document travels in
/// it as markup, and otherwise, or over the whole document, in the document. `assinaturas` is how many the document
/// must hold, or -1 for any number.
testing::AssertionResult AssinaturasVerificam(const QByteArray& documento, int assinaturas = -1,
                                              const QByteArray& envelope = {});

/// The envelope sections of the common model's requests `pedidos` (Recepcionar, ConsSit, ConsLote, ConsNFSeRps,
/// ConsNFSe, Cancelar), each calling an operation of the provider's namespace with the data document as markup.
QString EnvelopesABRASF(const std::vector<EsquemaDoPedido>& pedidos);

/// A provider with a layout of its own, as its published schemas judge it.
/// The operations of the families with layouts of their own (EL, ISSDSF, Infisc and SP).
enum class Operacao { Gerar, Enviar, Situacao, Lote, PorRps, PorPeriodo, Cancelar };

/// One request of a setup: the operation, the root of its data document, the schema that judges it (under the
/// shared folder's schemas/nfse; none for a document that its schema cannot hold) and the elements that its
/// signatures sign, as many as the document must hold.
struct PedidoDaFamilia {
    Operacao operacao;
    const char* raiz;
    const char* esquema;
    QStringList assinados = {};
};

struct Configuracao {
    const char* nome; ///< what the setup is called in a failure
    const char* provedor;
    QString arquivo; ///< the provider's file
    std::vector<PedidoDaFamilia> pedidos;
    bool umaNotaPorLote = false;
    /// What the provider's schema fixes in a note: ISSDSF's series of RPS is always "NF" and its activity code has
    /// nine digits.
    std::function<void(TNFSe&)> ajustar = {};
};

/// The three RPS of the published schemas' table with what the families' schemas ask of any note.
std::vector<TNFSe> NotasDeTeste();
/// ISSDSF's file, whose namespace is none of its schemas': the requests open in theirs all the same.
QString ProvedorISSDSF();
/// Infisc's file, with the further services `outros`.
QString ProvedorInfisc(const QStringList& outros = {});
/// The setups of the families whose schemas are published: EL, ISSDSF, Infisc and SP.
const std::vector<Configuracao>& ConfiguracoesPublicadas();

class JuizDePublicados : public velvora::test::TesteComProvedor {
protected:
    /// Sends every request of the setup, and judges each as the header says; a request that the provider lacks must
    /// be refused without sending. Each failure names the setup and the request.
    testing::AssertionResult Julgar(const ProvedorPublicado& provedor);

    /// The path of a published schema; empty when the schemas are not beside the repository.
    static QString Esquema(const QString& relativo);

    /// Sends the request `esperado` of the provider in use, with its first `rps` notes.
    PedidoEnviado Enviar(const ProvedorPublicado& provedor, const EsquemaDoPedido& esperado, int rps);

    /// What a request is called in a failure.
    static std::string NomeDoPedido(Pedido pedido, int rps);

    /// Puts `notas` in the component, each RPS signed if the provider's file signs them.
    void Notas(const std::vector<TNFSe>& notas);
    /// Runs the operation, and gives the failure that it raised, if any.
    std::string Realizar(Operacao operacao);
    /// The envelope and the data document of the first request that the operation posted whose root is the
    /// request's; both empty when none was.
    std::pair<QByteArray, QByteArray> Enviado(const PedidoDaFamilia& pedido);
    /// The same, or why none was posted.
    PedidoEnviado Enviar(const PedidoDaFamilia& pedido);

private:
    /// Runs the request with the component's list of notes, and gives the error that it raised, if any: the loopback
    /// server gives no answer that a provider would.
    QString Realizar(Pedido pedido);
    void Notas(int quantas, const std::function<void(TNFSe&)>& ajustar);
};

} // namespace velvora::nfse::test
