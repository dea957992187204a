// The one object through which the program issues municipal service invoices: the settings of the city and its
// provider, the note list, the services, and the link to a DANFSe layout.
//
//     TVEVaNFSe nfse(entorno);
//     nfse.Configuracoes.Geral.SetCodigoMunicipio(3503208);
//     TNFSe& rps = nfse.NotasFiscais.Add().NFSe;   // fill it
//     nfse.Gerar(15);                               // signs, sends, keeps and prints what came back
#pragma once

#include <functional>

#include "dfe/dfe.h"
#include "dfe/nfse/danfse.h"
#include "dfe/nfse/notas_fiscais.h"
#include "dfe/nfse/servicos.h"
#include "dfe/nfse/web_services.h"

namespace velvora::nfse {

class TVEVaNFSe : public TVEVaDFeNFSe,
                  public dfe::ComStatus<TStatusVEVaNFSe>,
                  public dfe::Ligacao<TVEVaNFSe, TVEVaNFSeDANFSeClass> {
public:
    explicit TVEVaNFSe(dfe::Entorno entorno);
    ~TVEVaNFSe() override;

    TNotasFiscais NotasFiscais{*this};
    TWebServices WebServices{*this};

    // Each operation checks the list and its arguments, signs the RPS as the provider's file says for the service,
    // and runs the container's operation, whose result it gives. A failure goes to GerarException; false when the
    // log handler takes it.

    /// Builds and signs the batch of the list's RPS, and keeps it without sending it.
    bool GerarLote(const QString& ALote);
    bool GerarLote(int ALote) { return GerarLote(QString::number(ALote)); }
    /// Sends the list's RPS as one batch, and prints each note that came back confirmed when `Imprimir` is set and a
    /// DANFSe is linked.
    bool Enviar(const QString& ALote, bool Imprimir = true);
    bool Enviar(int ALote, bool Imprimir = true) { return Enviar(QString::number(ALote), Imprimir); }
    bool EnviarSincrono(const QString& ALote, bool Imprimir = true);
    bool EnviarSincrono(int ALote, bool Imprimir = true) { return EnviarSincrono(QString::number(ALote), Imprimir); }
    /// Sends the RPS of the list to the provider's generation service, and prints as Enviar does.
    bool Gerar(int ARps, int ALote = 1, bool Imprimir = true);
    bool ConsultarSituacao(const QString& AProtocolo, const QString& ANumLote = {});
    bool ConsultarLoteRps(const QString& ANumLote, const QString& AProtocolo);
    bool ConsultarNFSeporRps(const QString& ANumero, const QString& ASerie, const QString& ATipo);
    bool ConsultarNFSe(const QDateTime& ADataInicial, const QDateTime& ADataFinal, const QString& ANumeroNFSe = {},
                       int APagina = 1, const FiltroDaConsulta& filtro = {});
    /// Cancels the NFS-e of the list's first note.
    bool CancelarNFSe(const QString& ACodigoCancelamento, const QString& ANumeroNFSe = {},
                      const QString& AMotivoCancelamento = {});
    /// Replaces the NFS-e `ANumeroNFSe` by one issued from the list's first RPS.
    bool SubstituirNFSe(const QString& ACodigoCancelamento, const QString& ANumeroNFSe,
                        const QString& AMotivoCancelamento = {});

    /// The note's page at the portal, from the provider's template for the configured environment.
    QString LinkNFSe(qint64 ANumeroNFSe, const QString& ACodVerificacao, const QString& AChaveAcesso = {}) const;
    /// What names a note's files: the NFS-e number (else the RPS number) and the series, or the long name. Safe as
    /// a file name whatever the provider answered.
    QString GetNumID(const TNFSe& ANFSe) const;

    static bool cStatConfirmada(int AValue);
    static bool cStatProcessado(int AValue);
    /// schCancNFSe for a cancellation that is no note, else schNFSe.
    static TSchemaNFSe IdentificaSchema(const QByteArray& AXML);

    /// The schema file of a service, or empty.
    QString GerarNomeArqSchema(TLayOutNFSe ALayOut, double VersaoServico) const;
    QString NomeServicoToNomeSchema(const QString& NomeServico) const override;

    /// The service's address for the configured environment, from the provider's file. `Versao` is not changed.
    void LerServicoDeParams(TLayOutNFSe LayOutServico, double& Versao, QString& URL) const;
    /// "1.00": the version that the service table gives for the configured state and environment.
    QString LerVersaoDeParams(TLayOutNFSe LayOutServico);

    QString GetNomeModeloDFe() const override { return "NFSe"; }
    QString GetNameSpaceURI() const override { return {}; }
    void EnviarEmail(const net::Email& email) override;

    /// Runs a signing that the key `chave` of the provider's [Assinar] asked for. Its failure is refused with its
    /// cause and the setting that asked for it: a signature asked for and not made is never sent.
    void AssinarPor(const char* chave, const std::function<void()>& assinatura) const;

    /// Not owned. The link is two-way, and either side's end breaks it.
    TVEVaNFSeDANFSeClass* DANFSE() const { return Ligado(); }
    void SetDANFSE(TVEVaNFSeDANFSeClass* danfse) { Ligar(danfse); }

private:
    /// The checks of a batch, and the RPS signed as the provider's batch takes them. False for an empty list whose
    /// refusal the log handler took.
    bool PrepararLote();
    /// Writes each RPS anew, signed when the key `chave` of [Assinar] is set. False for a refusal the log handler
    /// took.
    bool PrepararRps(const char* chave, bool assina);
    /// The batch prepared and sent by `envio`, then the notes that came back printed.
    bool EnviarLote(bool (TWebServices::*envio)(const QString&), const QString& ALote, bool Imprimir);
    void ImprimirConfirmadas(bool Imprimir);
};

} // namespace velvora::nfse
