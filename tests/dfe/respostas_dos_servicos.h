// What the tables of a family's answers share with the other family's: a component at the loopback authority that
// keeps no files of its own, the verdict that an answer is valid by its published schema, and the services that read
// the same fields in both families, each driven and read as text.
#pragma once

#include "dfe/codigos/conversao.h"
#include "dfe/hostis_respostas.h"
#include "support/dfe/juizes.h"

#include <functional>

namespace velvora::test {

/// `Familia` is the family's fixture at the loopback authority (its component, services and authority).
template <class Familia>
struct RespostasDosServicos : Familia {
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

    /// The files kept in the program's folder.
    QString Guardado() const { return hostis::Guardado(this->pasta.Caminho()); }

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
};

} // namespace velvora::test
