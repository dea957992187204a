// The data part of an NFS-e request: what goes between the service's opening and closing tags, in the form of the
// city's provider. A generator serves one message: the service fills it, asks for its message and drops it. An
// empty message means that the provider has no such service.
#pragma once

#include "base/currency.h"
#include "dfe/nfse/codigos.h"
#include "dfe/nfse/familias.h"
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
    friend const PedidosDaFamilia& DescricaoDosPedidos(TnfseProvedor provedor);
    /// The message whose body the family's `pedido` writes between Iniciar and Terminar; empty for a provider whose
    /// profile lacks the `servico`, or whose family has no such request.
    QByteArray Mensagem(void (*PedidosDaFamilia::*pedido)(TNFSeG&), ServicoNFSe servico);
    /// The body that the family's `pedido` writes, whatever the provider's profile offers.
    QByteArray Corpo(void (*PedidosDaFamilia::*pedido)(TNFSeG&));
    void PrepararAtributos();
    void Iniciar();
    QByteArray Terminar();

    /// The CpfCnpj group, or a bare Cnpj in the first layout version where the provider's row does not ask for the
    /// group in the `servico`.
    void Emissor(const QString& documento, ServicoNFSe servico);
    /// The common model's Prestador: `completo` numbers the registration "#4" and adds the password and phrase
    /// where the row asks for them, `razaoSocial` the name where it asks for it.
    void PrestadorABRASF(bool completo, bool razaoSocial, ServicoNFSe servico);
    void IdentificacaoRpsABRASF(const QString& tipo);
    void ListaRps();
    void LoteABRASF();
    void GerarABRASF();
    void ConsultaDeLoteABRASF(bool completo);
    void PorRpsABRASF();
    void ConsultaDeNFSeABRASF();
    void CancelamentoABRASF();
    void LoteNFSeBrasil();
    void TextoNFSeBrasil(const QString& valor);

    /// ISSDSF's header: the city and the sender, then the message's own `campos`.
    void CabecalhoDSF(const std::function<void()>& campos);
    void LoteDeNotasDSF();
    void LoteDSF();
    void ConsultaDeLoteDSF();
    void PorRpsDSF();
    void ConsultaDeNFSeDSF();
    void CancelamentoISSDSF();

    void PrestadorEquiplano();
    void LoteEquiplano();
    void ConsultaDeLoteEquiplano();
    void PorRpsEquiplano();
    void CancelamentoEquiplano();

    /// Agili's first version's management unit and closing version, by the alert's `id`.
    void UnidadeGestoraAgili(const char* id);
    void VersaoAgili(const char* id);
    void PrestadorAgili(const char* idDaInscricao);
    void LoteAgili();
    void GerarAgili();
    void ConsultaDeLoteAgili();
    void PorRpsAgili();
    void ConsultaDeNFSeAgili();
    void CancelamentoAgili();

    void PrestadorEL();
    void LoteEL();
    void ConsultaDeLoteEL();
    void PorRpsEL();
    void ConsultaDeNFSeEL();
    void CancelamentoEL();
    void AbrirSessaoEL();
    void FecharSessaoEL();

    void CnpjInfisc();
    void LoteInfisc();
    void SituacaoInfisc();
    void ConsultaDeNFSeInfisc();
    void CancelamentoInfisc();

    /// An element of CONAM's, its value escaped.
    void ElementoCONAM(const QString& tag, QStringView valor);
    void LoginCONAM();
    void LoteCONAM();
    void ConsultaDeLoteCONAM(const char* grupo);
    void CancelamentoCONAM();

    /// Governa's batch or cancellation: the group `grupo` with the registration, the layout and the access key, then
    /// the notes.
    void LoteGoverna(const char* grupo);
    void PorRpsGoverna();
    void ConsultaDeNFSeGoverna();

    void CabecalhoSP();
    /// SP's consult by one key: the header, then the `chave` group of Detalhe with its `campos`.
    void ConsultaSP(const char* chave, const std::function<void()>& campos);
    void LoteSP();
    void GerarSP();
    void ConsultaDeLoteSP(bool situacao);
    void PorRpsSP();
    void ConsultaDeNFSeSP();
    void CancelamentoSP();

    void CancelamentoEGoverneISS();

    QString cnpj_, cnpjPrefeitura_;
    QByteArray aVersao, aIdentificador, aNameSpace;
    QString IdLote;
    QString Prefixo3Configurado; ///< Prefixo3 before the preparation emptied it for some providers
};

} // namespace velvora::nfse
