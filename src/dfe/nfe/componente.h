// The one object through which the program works with NF-e and NFC-e: settings, the note list, the link to a print
// layout, and where the services, schemas and folders are.
#pragma once

#include "dfe/codigos/eventos.h"
#include "dfe/dfe.h"
#include "dfe/nfe/codigos_de_servico.h"
#include "dfe/nfe/configuracoes.h"
#include "dfe/nfe/consulta_publica.h"
#include "dfe/nfe/erro.h"
#include "dfe/nfe/notas_fiscais.h"

namespace velvora::nfe {

class TVEVaNFeDANFEClass;

/// The authority has ruled on the note: it is authorised or denied.
bool CstatConfirmada(int cStat);
bool CstatProcessado(int cStat);
bool CstatCancelada(int cStat);

/// Whether a note goes to the authorisation services rather than to the older reception ones.
bool EhAutorizacao(TdfeVersaoDF versao, TdfeModeloDF modelo, int codigoUF);

/// The schema that a note, a request or an event is held to.
TSchemaNFe IdentificaSchema(const QByteArray& xml);

class TVEVaNFe : public TVEVaDFeCom<TConfiguracoesNFe> {
public:
    explicit TVEVaNFe(Entorno entorno);
    ~TVEVaNFe() override;

    TNotasFiscais NotasFiscais{*this};

    /// Not owned. The link is two-way, and either side's end breaks it.
    TVEVaNFeDANFEClass* DANFE() const { return danfe_; }
    void SetDANFE(TVEVaNFeDANFEClass* danfe);

    TStatusVEVaNFe Status() const { return status_; }
    /// Each change is told to OnStatusChange.
    void SetStatus(TStatusVEVaNFe status);

    QString GetNomeModeloDFe() const override;
    QString GetNameSpaceURI() const override;
    void EnviarEmail(const net::Email& email) override;

    /// The address for the configured model, state and environment; in SVC contingency, that of the shared server.
    EnderecoDeServico LerServicoDeParams(TLayOut layout);
    using TVEVaDFe::LerServicoDeParams;
    /// "3.10", always by the configured state.
    QString LerVersaoDeParams(TLayOut layout);

    /// The path of the service's schema file; empty when there is none.
    QString GerarNomeArqSchema(TLayOut layout, double versao) const;
    QString NomeServicoToNomeSchema(const QString& NomeServico) const override;

    /// Where a consumer looks an NFC-e up by its key; empty while the service table lacks it.
    QString GetURLConsultaNFCe(int cUF, TdfeTipoAmbiente ambiente);
    /// The text of an NFC-e's QR code. Throws while the service table lacks its address.
    QString GetURLQRCode(const DadosDoQRCode& dados);

    // The folders, created when missing. An absent date stands for today, an empty CNPJ for the certificate's.
    QString GetPathNFe(QDate data = {}, const QString& CNPJ = {}, int modelo = 0);
    QString GetPathEvento(TdfeTpEvento tipo, const QString& CNPJ = {}, QDate data = {});
    QString GetPathInu(const QString& CNPJ = {});
    /// `xNome` may come from outside: it never names more than one folder.
    QString GetPathDownload(const QString& xNome = {}, const QString& CNPJ = {}, QDate data = {});

private:
    ConsultaDeServico ConsultaDe(TLayOut layout, const QString& uf) const;
    QString EnderecoDaNFCe(const QString& chave, int cUF, TdfeTipoAmbiente ambiente);

    TVEVaNFeDANFEClass* danfe_ = nullptr;
    TStatusVEVaNFe status_ = stIdle;
};

} // namespace velvora::nfe
