// The one object through which the program works with NF-e and NFC-e: settings, the note list, the link to a print
// layout, and where the services, schemas and folders are.
#pragma once

#include "dfe/codigos/eventos.h"
#include "dfe/dfe.h"
#include "dfe/impresso.h"
#include "dfe/nfe/codigos_de_servico.h"
#include "dfe/nfe/configuracoes.h"
#include "dfe/nfe/consulta_publica.h"
#include "dfe/nfe/erro.h"
#include "dfe/nfe/mensagens/carta_de_correcao.h"
#include "dfe/nfe/mensagens/inutilizacao.h"
#include "dfe/nfe/notas_fiscais.h"
#include "dfe/nfe/servicos/web_services.h"

namespace velvora::nfe {

class TVEVaNFeDANFEClass;

/// The authority has ruled on the note: it is authorised or denied.
bool CstatConfirmada(int cStat);
bool CstatProcessado(int cStat);
bool CstatCancelada(int cStat);

/// Whether a note goes to the authorisation services rather than to the older reception ones.
bool EhAutorizacao(TdfeVersaoDF versao, TdfeModeloDF modelo, int codigoUF);

/// The schema that a note, a request or an event is held to, chosen by its structure (`FormaDe`): the root in the
/// NF-e's namespace and, for an event, its own `infEvento/tpEvento`. schNfe for any other text.
TSchemaNFe IdentificaSchema(const QByteArray& xml);

struct TCartaCorrecao {
    TCCeNFe CCe;
};

struct TDownload {
    TDownloadNFe Download;
};

struct OpcoesDeEnvio {
    bool Imprimir = true; ///< Each confirmed note, when there is a print layout.
    bool Sincrono = false;
};

class TVEVaNFe : public TVEVaDFeCom<TConfiguracoesNFe>,
                 public ComStatus<TStatusVEVaNFe>,
                 public Ligacao<TVEVaNFe, TVEVaNFeDANFEClass> {
public:
    explicit TVEVaNFe(Entorno entorno);
    ~TVEVaNFe() override;

    TNotasFiscais NotasFiscais{*this};
    TCartaCorrecao CartaCorrecao;
    TEventoNFe EventoNFe; ///< The events to send or to print.
    TinutNFe InutNFe;     ///< The inutilisation to print.
    TDownload DownloadNFe;
    /// For loading stored answers; that of a call is in its service.
    TRetDownloadNFe RetDownloadNFe;
    TRetDistDFeInt RetDistDFeInt;
    TWebServices WebServices{*this};

    // The operations hand a failure or a refusal to GerarException, and are false when the log handler takes it.

    /// Signs, validates and sends the list, and gives each note its protocol. True when the authority has ruled on
    /// at least one note, be it by denying it: see each note's procNFe.
    bool Enviar(const QString& lote, OpcoesDeEnvio opcoes = {});
    bool Enviar(int lote, OpcoesDeEnvio opcoes = {}) { return Enviar(QString::number(lote), opcoes); }
    /// Cancels every note of the list, stopping at the first that is refused.
    bool Cancelamento(const QString& justificativa, int lote = 0);
    /// That key, after emptying the list, or else every note of the list. A negative answer only makes it false.
    bool Consultar(const QString& chave = {});
    /// True when the batch was processed: each event's own result is in its RetInfEvento. What an event lacks is
    /// taken from its note, when the list is not empty.
    bool EnviarEvento(int idLote);
    /// EnviarEvento, with the letters of CartaCorrecao in place of the events.
    bool EnviarCartaCorrecao(int idLote);
    /// Of the configured model.
    bool Inutilizar(const QString& CNPJ, const QString& justificativa, const FaixaDeNumeros& faixa);

    bool ConsultaNFeDest(const QString& CNPJ, TdfeIndicadorNFe indNFe, TdfeIndicadorEmissor indEmi,
                         const QString& ultNSU);
    /// The keys in DownloadNFe.
    bool Download();
    bool AdministrarCSC(const QString& raizCNPJ, TdfeIndOperacao operacao, int idCsc = 0,
                        const QString& codigoCsc = {});
    bool DistribuicaoDFe(int cUFAutor, const QString& CNPJCPF, const QString& ultNSU, const QString& NSU);
    bool DistribuicaoDFePorUltNSU(int cUFAutor, const QString& CNPJCPF, const QString& ultNSU);
    bool DistribuicaoDFePorNSU(int cUFAutor, const QString& CNPJCPF, const QString& NSU);
    bool DistribuicaoDFePorChaveNFe(int cUFAutor, const QString& CNPJCPF, const QString& chNFe);

    void ImprimirEvento() const;
    void ImprimirEventoPDF() const;
    void ImprimirInutilizacao() const;
    void ImprimirInutilizacaoPDF() const;
    /// Attaches the PDF of the first event.
    void EnviarEmailEvento(net::Email email);

    /// Not owned. The link is two-way, and either side's end breaks it.
    TVEVaNFeDANFEClass* DANFE() const { return Ligado(); }
    void SetDANFE(TVEVaNFeDANFEClass* danfe);

    QString GetNomeModeloDFe() const override;
    QString GetNameSpaceURI() const override;
    void EnviarEmail(const net::Email& email) override;

    /// The state itself or, in SVC contingency, the shared server that stands in for it.
    QString ServidorDe(const QString& uf) const;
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
};

} // namespace velvora::nfe
