// The data part of an NFS-e request: what goes between the service's opening and closing tags, in the form of the
// city's provider. A generator serves one message: the service fills it, asks for its message and drops it. An
// empty message means that the provider has no such service.
#pragma once

#include "base/currency.h"
#include "dfe/nfse/codigos.h"
#include "dfe/nfse/provedores.h"
#include "dfe/xml/gerador.h"

#include <QDate>

#include <functional>

namespace velvora::nfse {

class TNFSeG {
public:
    dfe::TGerador Gerador;

    TnfseProvedor Provedor = proNenhum;
    TVersaoNFSe VersaoNFSe = ve100;
    QString Prefixo3, Prefixo4; ///< with their colons
    QString Identificador;      ///< the name of the batch's identifier attribute; empty for none
    QString NameSpaceDad;
    QString VersaoDados; ///< of the groups' version attribute; empty for none
    QString VersaoXML;
    int CodMunicipio = 0;
    QString UserWeb, SenhaWeb;
    QString IM, RazaoSocial, Senha, FraseSecreta, ChaveAcessoPrefeitura;

    QString NumeroLote;
    QString NumeroRps, SerieRps;
    Currency ValorTotalServicos, ValorTotalDeducoes;
    TnfseSimNao OptanteSimples = snNao;
    QDate DataOptanteSimples;
    TnfseExigibilidadeISS ExigibilidadeISS = exiExigivel; ///< of the batch's first RPS
    Currency AliquotaIss, ValorIss, ValorIssRetido, ValorTotalTributos;
    int QtdTributos = 0;
    int QtdeNotas = 0;
    QByteArray Notas; ///< the RPS of the request, joined, inserted as they stand; the cancellation items of some

    QString NumeroNFSe, SerieNFSe;
    QString CodigoCanc, MotivoCanc;
    Currency ValorNota;
    QString AssinaturaCan; ///< the digest that SP's cancellation carries
    bool Transacao = true;
    QString HashIdent; ///< the identifier of an open session

    QString Protocolo;
    QString TipoRps, CodVerificacaoRPS;
    QDate DataInicial, DataFinal;
    int Pagina = 0;
    QString CNPJTomador, IMTomador, CNPJInter, IMInter, NomeInter; ///< the documents are written as digits only

    /// Only the digits are kept.
    void SetCNPJ(const QString& valor);
    const QString& CNPJ() const { return cnpj_; }
    void SetCNPJPrefeitura(const QString& valor);
    const QString& CNPJPrefeitura() const { return cnpjPrefeitura_; }

    /// The batch of RPS, and the same for the providers that answer it at once (empty for the others).
    QByteArray Gera_DadosMsgEnviarLote();
    QByteArray Gera_DadosMsgEnviarSincrono();
    /// The request of the provider's generation service.
    QByteArray Gera_DadosMsgGerarNFSe();
    /// The body of a cancellation. In the common model it closes the InfPedidoCancelamento that the service opened.
    QByteArray Gera_DadosMsgConsSitLote();
    QByteArray Gera_DadosMsgConsLote();
    QByteArray Gera_DadosMsgConsNFSeRPS();
    QByteArray Gera_DadosMsgConsNFSe();
    QByteArray Gera_DadosMsgCancelarNFSe();
    /// The cancellation, the closing tag of the request that the service opened, and the substitute RPS.
    QByteArray Gera_DadosMsgSubstituirNFSe();
    QByteArray Gera_DadosMsgAbrirSessao();
    QByteArray Gera_DadosMsgFecharSessao();

    bool PossuiAlertas = false; ///< the last message left an alert in the generator

private:
    void PrepararAtributos();
    QByteArray Terminar();
    /// A message whose body `corpo` writes between Iniciar and Terminar; empty for a provider whose profile lacks the
    /// `servico`.
    QByteArray Mensagem(const std::function<void()>& corpo, ServicoNFSe servico);
    void Iniciar();
    void CorpoDoLote();
    /// Governa's batch or cancellation: the group `grupo` with the registration, the layout and the access key, then
    /// the notes.
    void LoteGoverna(const char* grupo);
    void LoteCONAM();
    void LoteSP();
    void CorpoDoCancelamento();
    void ConsultaDeLote(bool situacao);
    void ConsultaPorRps();
    void ConsultaDeNFSe();
    /// The CpfCnpj group, or a bare Cnpj for the first layout version save the providers listed.
    void Emissor(const QString& documento, std::initializer_list<TnfseProvedor> comGrupo);
    void PrestadorEquiplano();
    /// The common model's Prestador: `completo` numbers the registration "#4" and adds ISSDigital's password and
    /// phrase, `razaoSocial` adds Tecnos's name.
    void PrestadorABRASF(bool completo, bool razaoSocial, std::initializer_list<TnfseProvedor> comGrupo);
    void ProtocoloABRASF();
    void LoginCONAM();
    /// ISSDSF's header: the city and the sender, then the message's own `campos`.
    void CabecalhoDSF(const std::function<void()>& campos);
    void CabecalhoSP();
    /// SP's consult by one key: the header, then the `chave` group of Detalhe with its `campos`.
    void ConsultaSP(const char* chave, const std::function<void()>& campos);
    /// An element of CONAM's, its value escaped.
    void ElementoCONAM(const QString& tag, QStringView valor);
    void CancelamentoCONAM();
    void CancelamentoISSDSF();
    void CancelamentoSP();

    QString cnpj_, cnpjPrefeitura_;
    QByteArray aVersao, aIdentificador, aNameSpace;
    QString IdLote;
    QString Prefixo3Configurado; ///< Prefixo3 before the preparation emptied it for some providers
};

} // namespace velvora::nfse
