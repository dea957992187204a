// One call to a SOAP service, in fixed steps. A family's base says where its services are (DefinirURL); each
// service is then a row and two functions:
//
//     constexpr DescricaoDoServico status{.Nome = "TNFeStatusServico", .NomeNaTabela = "NfeStatusServico",
//         .Servico = "NfeStatusServico2", .Resultado = "nfeStatusServicoNF2Result", .ArqEnv = "ped-sta", .ArqResp =
//         "sta"};
//
//     void DefinirDadosMsg() override { DadosMsg = ...; }
//     bool TratarResposta() override { retorno.LerXml(Resposta()); ...; return cStat == 107; }
#pragma once

#include "dfe/dfe.h"

#include <memory>

namespace velvora::dfe {

class DocumentoXml;

struct DescricaoDoServico {
    const char* Nome = "";         ///< For the log and for errors.
    const char* NomeNaTabela = ""; ///< Its key in the service table.
    const char* Servico = "";      ///< Follows GetUrlWsd() in the service's namespace.
    const char* Acao = "";         ///< Follows that namespace in the SOAP action.
    /// The answer's element whose content becomes RetWS, and a second name to try. With none, TratarResposta sets it.
    const char* Resultado = "";
    const char* ResultadoAlternativo = "";
    /// End the names of the saved copies; empty to save none.
    const char* ArqEnv = "";
    const char* ArqResp = "";
    const char* MsgErro = ""; ///< Goes before the reason when the exchange fails.
};

/// The elements that wrap a family's SOAP header and body, each with the service as its namespace. An empty header
/// is left out.
struct ElementosSoap {
    const char* Cabecalho = ""; ///< "nfeCabecMsg", "cteCabecMsg".
    const char* Corpo = "";     ///< "nfeDadosMsg", "cteDadosMsg".
};

class TDFeWebService {
public:
    virtual ~TDFeWebService() = default;
    Q_DISABLE_COPY_MOVE(TDFeWebService)

    /// False, with the reason in Msg, for a negative answer. A failure to send or to read the answer goes to the
    /// component's GerarException.
    virtual bool Executar();
    /// Whether the last run was refused before anything was sent, with the reason in Msg.
    bool Recusado() const { return recusado_; }
    /// Whether that refusal is already in the log (TVEVaDFe::Recusar), so that no caller logs it again.
    bool RecusaRegistrada() const { return registrado_; }

    // The last call, readable until the next.
    QString URL, VersaoServico, Servico, SoapAction;
    QByteArray DadosMsg;
    QByteArray EnvelopeSoap;
    QByteArray RetornoWS; ///< The whole answer.
    QByteArray RetWS;     ///< The part of it that matters, as the gate of answers gives it.
    QString Msg;

protected:
    TDFeWebService(TVEVaDFe& dono, const DescricaoDoServico& descricao, const ElementosSoap& elementos);

    // The steps, in their order.
    virtual void InicializarServico();
    virtual void Clear();
    virtual void DefinirURL() = 0;
    virtual void DefinirServicoEAction();
    virtual void DefinirDadosMsg() = 0;
    virtual void DefinirEnvelopeSoap();
    virtual void SalvarEnvio();
    virtual void EnviarDados();
    virtual bool TratarResposta() = 0;
    virtual void SalvarResposta();
    /// Runs however the call ends, once InicializarServico has returned.
    virtual void FinalizarServico() {}
    /// `passos` between InicializarServico and FinalizarServico, which runs whether they return or throw. Not a
    /// scope guard: FinalizarServico calls the program's status handler, which may throw. A refusal that the log
    /// took (TVEVaDFe::Recusar) stops the run there: false, with the reason in Msg, and nothing sent after it.
    template <typename Passos>
    bool EntreInicioEFim(Passos passos)
    {
        recusado_ = registrado_ = false;
        try {
            InicializarServico();
            bool sucesso = false;
            try {
                sucesso = passos();
            } catch (...) {
                FinalizarServico();
                throw;
            }
            FinalizarServico();
            return sucesso;
        } catch (const ERecusaRegistrada& recusa) {
            AnotarRecusaRegistrada(recusa);
            return false;
        }
    }

    virtual QByteArray GerarCabecalhoSoap();
    virtual QByteArray GerarUFSoap();
    virtual QByteArray GerarVersaoDadosSoap();
    virtual QString GerarPrefixoArquivo();
    virtual QString GerarMsgLog() { return {}; }
    virtual QString GerarMsgErro() { return Descricao.MsgErro; }

    /// Every saved copy passes here: the place to choose another folder or to mask a secret.
    virtual void GravarCopia(const QString& nome, const QByteArray& conteudo);

    /// Sets URL and VersaoServico from the table, for the row's service in that section.
    void DefinirURLPelaTabela(const QString& secao, double versao);

    /// Marks the run as refused before sending, when a step refuses it without TVEVaDFe::Recusar.
    void MarcarRecusa();

    /// Signs into DadosMsg, without a declaration. A failure is refused (TVEVaDFe::Recusar) after `msgErro`, and
    /// leaves DadosMsg empty, so that nothing is sent.
    bool AssinarXML(const QByteArray& xml, const AlvoDaAssinatura& alvo, const QString& msgErro);

    /// RetWS ready to be read: the result's document, read through the gate of answers whether it came as markup,
    /// escaped or in a CDATA section.
    QByteArray Resposta() const;
    QString GetUrlWsd() const;
    static QByteArray ElementoUF(int codigo);

    enum class Exibicao { SoNoLog, TambemNaTela };
    void FazerLog(const QString& texto, Exibicao exibicao = Exibicao::SoNoLog) const;

    TVEVaDFe& DFeOwner;
    DescricaoDoServico Descricao; ///< A service with variants replaces it, or a part of it, before DefinirURL.

    QByteArray SoapVersion = "soap12";
    QByteArray SoapEnvelopeAtributtes;
    QByteArray HeaderElement; ///< Empty for no header.
    QByteArray BodyElement;
    QString MimeType;

private:
    bool recusado_ = false, registrado_ = false;
    /// RetWS as the gate indexed it from the one parse of the answer, which its reader then reads.
    std::shared_ptr<const DocumentoXml> indexado_;
    void AnotarRecusaRegistrada(const ERecusaRegistrada& recusa);
    bool Trocar();
    void SepararResultado();
    void SalvarPar(const QString& sufixo, const QByteArray& documento, const QByteArray& envelope);
};

} // namespace velvora::dfe
