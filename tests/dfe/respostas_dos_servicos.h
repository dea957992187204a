// What the tables of a family's answers share with the other family's: an answer's root, a component at the loopback
// authority that keeps no files of its own, the verdict that an answer is valid by its published schema, the forms of
// an answer in the family's namespace, the judging of rows by what a service reads, and the services that read the
// same fields in both families, each driven and read as text.
#pragma once

#include "dfe/codigos/conversao.h"
#include "dfe/formas_equivalentes.h"
#include "dfe/hostis_respostas.h"
#include "support/dfe/autoridade_fiscal.h"
#include "support/dfe/juizes.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

namespace velvora::test {

/// An answer's root in the namespace `ns` and of layout `versao`, with its common fields in the schema's order;
/// `meio` goes after the version of the application and `fim` after the reason.
inline QByteArray RaizDeResposta(const QByteArray& ns, const QByteArray& versao, const QByteArray& raiz, int cStat,
                                 const QByteArray& meio, const QByteArray& fim)
{
    return '<' + raiz + " xmlns=\"" + ns + "\" versao=\"" + versao + "\"><tpAmb>2</tpAmb><verAplic>SP_1</verAplic>" +
           meio + Tag("cStat", QString::number(cStat)) + Tag("xMotivo", QString("Motivo %1").arg(cStat)) + fim + "</" +
           raiz + '>';
}

/// `Familia` is the family's fixture at the loopback authority (its component, services and authority).
template <class Familia>
struct RespostasDosServicos : Familia {
    /// The family's namespace, and the name of its SOAP header ("nfeCabecMsg").
    RespostasDosServicos(const char* ns, const char* cabecalho) : ns(ns), cabecalho(cabecalho) {}

    void SetUp() override
    {
        Familia::SetUp();
        if (this->IsSkipped())
            return;
        this->conf.Geral.Salvar = false;
        this->conf.WebServices.Salvar = false;
    }

    /// The answer is valid by its published schema, so that every change a row makes is the row's alone.
    void Valido(const QByteArray& resposta, const QString& schema)
    {
        ASSERT_TRUE(XmllintAceita(resposta, this->Schema(schema)));
    }

    /// The authority answers every request with the row's body.
    std::function<void(const QByteArray&)> Resposta()
    {
        return [this](const QByteArray& corpo) { this->sefaz.Responder(corpo); };
    }

    /// The forms that XML makes equal to `resposta`, carried in the SOAP result `resultado`, each reading `lido`.
    std::vector<hostis::Linha> Formas(const QByteArray& resultado, const QByteArray& resposta,
                                      const QString& lido) const
    {
        return formas::Formas(resultado, resposta, ns, cabecalho, lido);
    }

    /// The files kept in the program's folder.
    QString Guardado() const { return hostis::Guardado(this->pasta.Caminho()); }

    /// Judges each row, its body made ready by `responder`, by what `ler` reads, with the files kept as what a
    /// refusal leaves as it was.
    void JulgarLido(const std::vector<hostis::Linha>& linhas, const std::function<void(const QByteArray&)>& responder,
                    const std::function<QString()>& ler)
    {
        hostis::Julgar(linhas, responder, ler, [this] { return Guardado(); });
    }

    /// Likewise, with each row's body the authority's answer as it stands.
    void JulgarLido(const std::vector<hostis::Linha>& linhas, const std::function<QString()>& ler)
    {
        JulgarLido(linhas, Resposta(), ler);
    }

    /// Judges the rows as hostis::Julgar does with the published schemas in the folder, and again with those of the
    /// requests alone: none of an answer, a protocol or a summary, which only what comes in has.
    void JulgarComESemSchemas(const std::vector<hostis::Linha>& linhas,
                              const std::function<void(const QByteArray&)>& responder,
                              const std::function<QString()>& ler, const std::function<QString()>& estado)
    {
        QString& schemas = this->conf.Arquivos.PathSchemas;
        const QString todos = schemas;
        const QTemporaryDir soDosPedidos;
        for (const QFileInfo& schema : QDir(todos).entryInfoList({"*.xsd"}, QDir::Files)) {
            if (!QRegularExpression("^(ret|proc|res)").match(schema.fileName()).hasMatch())
                QFile::copy(schema.filePath(), soDosPedidos.filePath(schema.fileName()));
        }
        for (const QString& pasta : {todos, soDosPedidos.path()}) {
            SCOPED_TRACE(pasta == todos ? "with the schemas" : "without the schemas of what comes in");
            schemas = pasta;
            hostis::Julgar(linhas, responder, ler, estado);
        }
        schemas = todos;
    }

    /// "cStat|verAplic|xMotivo|tMed" of the status of the service.
    QString Status()
    {
        auto& s = this->servicos.StatusServico;
        s.Executar();
        return QString("%1|%2|%3|%4").arg(s.cStat).arg(s.verAplic, s.xMotivo).arg(s.TMed);
    }

    /// Sends the lot's one event and reads its registration as "cStat|nProt|tpEvento|nSeqEvento".
    template <class Lote>
    QString Evento(const Lote& lote)
    {
        this->componente.EnviarEvento(1);
        const auto& r = lote.at(0).RetInfEvento;
        return QString("%1|%2|%3|%4").arg(r.cStat).arg(r.nProt, dfe::ParaCodigo(r.tpEvento)).arg(r.nSeqEvento);
    }

    /// "ultNSU|0" of a distribution that brought no document, or "ultNSU|how many|" and what `documento` reads of
    /// the first.
    template <class Retorno, class Documento>
    static QString LidoDaDistribuicao(const Retorno& retorno, const Documento& documento)
    {
        if (retorno.docZip.empty())
            return QString("%1|0").arg(retorno.ultNSU);
        return QString("%1|%2|").arg(retorno.ultNSU).arg(retorno.docZip.size()) + documento(retorno.docZip[0]);
    }

    const char* const ns;
    const char* const cabecalho;
};

} // namespace velvora::test
