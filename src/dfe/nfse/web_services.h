// The NFS-e services, and the container that runs them for the component. The generation sends the RPS of the list
// and brings back the NFS-e; the free send posts a request that the caller wrote.
#pragma once

#include "dfe/nfse/lotes.h"

namespace velvora::nfse {

class TNFSeGerarNFSe : public TNFSeWebService {
public:
    TNFSeGerarNFSe(TVEVaNFSe& dono, TNotasFiscais& notas);

    QString NumeroRps, NumeroLote; ///< Set before each run.
    QString Situacao;

private:
    void Clear() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool LerResposta() override;
    QString GerarMsgLog() override { return aMsg; }
    QString GerarPrefixoArquivo() override { return NumeroRps; }

    TNotasFiscais& notas_;
};

class TNFSeEnvioWebService : public TNFSeWebService {
public:
    explicit TNFSeEnvioWebService(TVEVaNFSe& dono);

    QByteArray XMLEnvio; ///< Posted in the provider's envelope of the service that it is, or in a plain one.
    QString URLEnvio;
    QString SoapActionEnvio;

    /// Posts the caller's document as the caller signed it: no layout of the provider's decides its signatures.
    bool Executar() override { return TServicoDaFamilia::Executar(); }

private:
    void Clear() override;
    void DefinirURL() override { URL = URLEnvio; }
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    void DefinirEnvelopeSoap() override;
    bool LerResposta() override;
    QString GerarMsgErro() override;
    QByteArray GerarVersaoDadosSoap() override { return dfe::Elemento("versaoDados", Versao.toUtf8()); }

    QString Versao;
};

/// What narrows a consult of the NFS-e of a period, besides the dates, the number and the page.
struct FiltroDaConsulta {
    QString CNPJTomador, IMTomador, NomeInter, CNPJInter, IMInter, Serie;
};

class TWebServices : public dfe::TWebServicesDFe {
public:
    explicit TWebServices(TVEVaNFSe& dono);

    TNFSeGerarNFSe GerarNFSe;
    TNFSeEnvioWebService EnvioWebService;
    TNFSeGerarLoteRPS GerarLoteRPS;
    TNFSeEnviarLoteRPS EnviarLote;
    TNFSeEnviarSincrono EnviarSincrono;
    TNFSeConsultarSituacaoLoteRPS ConsSitLoteRPS;
    TNFSeConsultarLoteRPS ConsLote;
    TNFSeConsultarNFSeRPS ConsNfseRps;
    TNFSeConsultarNFSe ConsNfse;
    TNFSeAbrirSessao AbrirSessao;
    TNFSeFecharSessao FecharSessao;
    TNFSeCancelarNFSe CancNfse;
    TNFSeSubstituirNFSe SubNfse;

    /// Runs the generation with these numbers; a failure goes to GerarException.
    bool Gera(int ARps, int ALote);
    /// Builds and signs the batch, and keeps it unsent.
    bool GeraLote(const QString& ALote);
    /// Sends the batch (in a session of its own for EL) and, once the provider has received it, asks after its
    /// situation and fetches its notes.
    /// A refusal goes to GerarException; false when the batch is still waiting after the last try.
    bool Envia(const QString& ALote);
    /// Sends the batch to the provider's synchronous reception.
    bool EnviaSincrono(const QString& ALote);
    /// The situation of a received batch; false, without a refusal, while it waits to be processed.
    bool ConsultaSituacao(const QString& AProtocolo, const QString& ANumLote = {});
    /// The notes of a processed batch.
    bool ConsultaLoteRps(const QString& AProtocolo, const QString& ANumLote = {});
    /// Cancels the list's first NFS-e; `ANumeroNFSe`, when given, must be its number.
    bool CancelaNFSe(const QString& ACodigoCancelamento, const QString& ANumeroNFSe = {},
                     const QString& AMotivoCancelamento = {});
    /// Replaces the NFS-e `ANumeroNFSe` by one issued from the list's RPS.
    bool SubstituiNFSe(const QString& ACodigoCancelamento, const QString& ANumeroNFSe,
                       const QString& AMotivoCancelamento = {});
    /// The NFS-e of one RPS, brought into its note.
    bool ConsultaNFSeporRps(const QString& ANumero, const QString& ASerie, const QString& ATipo);
    /// The NFS-e of a period, each into its note or a new one.
    bool ConsultaNFSe(const QDateTime& ADataInicial, const QDateTime& ADataFinal, const QString& NumeroNFSe = {},
                      int APagina = 1, const FiltroDaConsulta& filtro = {});

private:
    TVEVaNFSe& dono_;
};

} // namespace velvora::nfse
