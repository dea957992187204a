// The one object through which the program works with CT-e and CT-e OS: settings, the CT-e list, the link to a print
// layout, and where the services, schemas and folders are. The web services stand on what it answers: the model's
// name, the service's address and version, the schema of a text, and which statuses mean authorised.
#pragma once

#include "dfe/codigos/eventos.h"
#include "dfe/cte/codigos_de_servico.h"
#include "dfe/cte/configuracoes.h"
#include "dfe/cte/conhecimentos.h"
#include "dfe/cte/erro.h"
#include "dfe/cte/mensagens/distribuicao.h"
#include "dfe/cte/mensagens/evento.h"
#include "dfe/cte/mensagens/inutilizacao.h"
#include "dfe/cte/servicos/web_services.h"
#include "dfe/dfe.h"
#include "dfe/impresso.h"

namespace velvora::cte {

class TVEVaCTeDACTEClass;

/// Authorised: 100 and 150.
bool cStatConfirmado(int cStat);
/// Ruled on by the authority: authorised or denied.
bool cStatProcessado(int cStat);
bool cStatCancelado(int cStat);

/// The transport mode's group of a CT-e or CT-e OS and the schema that judges it.
struct ModalDoConhecimento {
    TSchemaCTe schema = schErro; ///< schErro when the document has none
    /// On its own, in the namespace that it inherits, under a declaration; empty when there is none.
    QByteArray elemento;
};
/// The document (bare or processed) read once through the gate, and its transport mode found by structure: the
/// element inside `infModal`, which must be the one that `ide/modal` names. A group that disagrees with it, is
/// missing or is none that `infModal` may hold is refused naming it (EVEVaDFeErro), as is what the gate refuses.
ModalDoConhecimento ModalDe(const QByteArray& xml);
TSchemaCTe IdentificaSchemaModal(const QByteArray& xml);
/// Events have no schema of their own here: schErro.
TSchemaCTe IdentificaSchemaEvento(const QByteArray& xml);
QByteArray ElementoDoModal(const QByteArray& xml);

/// The 36 digits that stand for a CT-e issued in contingency; the last is 0 when the others are not 35 digits.
QString GerarChaveContingencia(const TCTe& cte);

class TVEVaCTe : public TVEVaDFeCom<TConfiguracoesCTe>,
                 public ComStatus<TStatusVEVaCTe>,
                 public Ligacao<TVEVaCTe, TVEVaCTeDACTEClass> {
public:
    explicit TVEVaCTe(Entorno entorno);
    ~TVEVaCTe() override;

    TConhecimentos Conhecimentos{*this};
    TEventoCTe EventoCTe;         ///< The events to send or to print.
    TinutCTe InutCTe;             ///< The inutilisation to print.
    TRetDistDFeInt RetDistDFeInt; ///< The last distribution's answer.
    TWebServices WebServices{*this};

    /// Signs, validates and sends the list, and waits for the result. True when some CT-e is authorised: ask each
    /// its procCTe.cStat.
    bool Enviar(const QString& lote, bool imprimir = true);
    bool Enviar(int lote, bool imprimir = true) { return Enviar(QString::number(lote), imprimir); }
    /// With a key, that CT-e alone, and the list is emptied first; else each CT-e of the list. True only when every
    /// consultation found its CT-e ruled on.
    bool Consultar(const QString& chave = {});
    /// Consults each CT-e of the list for its protocol and cancels it by an event. Throws the reason of a failure.
    bool Cancelamento(const QString& justificativa, int lote = 0);
    /// Completes each event from its CT-e in the list and sends them in order. True when all were registered.
    bool EnviarEvento(int idLote);
    /// What the national service holds for the party after `ultNSU`, or under `NSU` alone.
    bool DistribuicaoDFePorUltNSU(int cUFAutor, const QString& CNPJCPF, const QString& ultNSU);
    bool DistribuicaoDFePorNSU(int cUFAutor, const QString& CNPJCPF, const QString& NSU);
    /// The first event's PDF, attached with the files that the message names already.
    void EnviarEmailEvento(net::Email email);
    // By the print layout, of every event or of the inutilisation. Throw EVEVaCTeException without a layout.
    void ImprimirEvento() const;
    void ImprimirEventoPDF() const;
    void ImprimirInutilizacao() const;
    void ImprimirInutilizacaoPDF() const;
    /// Always of model 57.
    bool Inutilizar(const QString& CNPJ, const QString& justificativa, const FaixaDeNumeros& faixa);

    /// Not owned. The link is two-way, and either side's end breaks it.
    TVEVaCTeDACTEClass* DACTE() const { return Ligado(); }
    void SetDACTE(TVEVaCTeDACTEClass* dacte);

    static QString GetAbout();
    QString GetNomeModeloDFe() const override;
    QString GetNameSpaceURI() const override;
    void EnviarEmail(const net::Email& email) override;
    QString NomeServicoToNomeSchema(const QString& NomeServico) const override;

    /// The schema that a CT-e, a CT-e OS, an inutilisation or an event is held to, chosen by the text's structure
    /// (`FormaDe`): the root in the CT-e's namespace and, for an event, its own `infEvento/tpEvento`, of a code that
    /// the event schema takes. schErro for another text.
    TSchemaCTe IdentificaSchema(const QByteArray& xml) const;

    /// The path of the service's schema file, found whatever the case of its name; empty when there is none.
    QString GerarNomeArqSchema(TLayOutCTe layout, double versao) const;
    /// "cteModalRodoviario_v3.00.xsd" in the schemas' folder, whatever the case of the file's name; empty for
    /// version 0.
    QString GerarNomeArqSchemaModal(const QByteArray& xml, double versao) const;
    QString GerarNomeArqSchemaModal(TSchemaCTe schemaDoModal, double versao) const;
    QString GerarNomeArqSchemaEvento(TSchemaCTe schemaDoEvento, double versao) const;

    /// The state or, in contingency, the shared server that stands in for it.
    QString ServidorDaEmissao() const;
    /// The address for the configured model, server and environment, in the configured layout or the highest below.
    EnderecoDeServico LerServicoDeParams(TLayOutCTe layout);
    using TVEVaDFe::LerServicoDeParams;
    /// "3.00", always by the configured state.
    QString LerVersaoDeParams(TLayOutCTe layout);

    // The folders, created when missing. An absent date stands for today, an empty CNPJ for the certificate's.
    QString GetPathCTe(QDate data = {}, const QString& CNPJ = {});
    QString GetPathInu(const QString& CNPJ = {});
    QString GetPathEvento(TdfeTpEvento tipo, const QString& CNPJ = {}, QDate data = {});
    /// `xNome` may come from outside: it never names more than one folder, and that inside the download folder.
    QString GetPathDownload(const QString& xNome = {}, const QString& CNPJ = {}, QDate data = {});

protected:
    /// Made from the paths of the services and the hosts of VEVaCTeServidores.ini.
    QString TabelaDoPrograma() const override;

private:
    ConsultaDeServico ConsultaDe(TLayOutCTe layout, const QString& servidor) const;
    /// "<schema>_v<versao>.xsd" in the schemas' folder, with the case of the file that is there.
    QString ArquivoSchemaDaVersao(TSchemaCTe schema, double versao) const;
};

} // namespace velvora::cte
