// The data part of an NFS-e request: what goes between the service's opening and closing tags, in the form of the
// city's provider. A generator serves one message: the service fills it, asks for its message and drops it. An
// empty message means that the provider has no such service.
#pragma once

#include "base/currency.h"
#include "dfe/nfse/provedores.h"
#include "dfe/xml/gerador.h"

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
    int QtdeNotas = 0;
    QByteArray Notas; ///< the RPS of the request, joined, inserted as they stand; the cancellation items of some

    QString NumeroNFSe, SerieNFSe;
    QString CodigoCanc, MotivoCanc;
    Currency ValorNota;
    QString AssinaturaCan; ///< the digest that SP's cancellation carries
    bool Transacao = true;
    QString HashIdent; ///< the identifier of an open session

    /// Only the digits are kept.
    void SetCNPJ(const QString& valor);
    const QString& CNPJ() const { return cnpj_; }
    void SetCNPJPrefeitura(const QString& valor);
    const QString& CNPJPrefeitura() const { return cnpjPrefeitura_; }

    /// The request of the provider's generation service.
    QByteArray Gera_DadosMsgGerarNFSe();
    /// The body of a cancellation. In the common model it closes the InfPedidoCancelamento that the service opened.
    QByteArray Gera_DadosMsgCancelarNFSe();
    /// The cancellation, the closing tag of the request that the service opened, and the substitute RPS.
    QByteArray Gera_DadosMsgSubstituirNFSe();
    QByteArray Gera_DadosMsgAbrirSessao();
    QByteArray Gera_DadosMsgFecharSessao();

    bool PossuiAlertas = false; ///< the last message left an alert in the generator

private:
    void PrepararAtributos();
    QByteArray Terminar();
    void CorpoDoCancelamento();
    void CancelamentoCONAM();
    void CancelamentoISSDSF();
    void CancelamentoSP();

    QString cnpj_, cnpjPrefeitura_;
    QByteArray aVersao, aIdentificador, aNameSpace;
    QString IdLote;
    QString Prefixo3Configurado; ///< Prefixo3 before the preparation emptied it for some providers
};

} // namespace velvora::nfse
