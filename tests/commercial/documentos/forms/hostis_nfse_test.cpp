// The hostile answers of every family of providers, taken as the service order takes them: an order whose RPS went
// out asks the provider for that RPS's note when "Emitir NFS-e" is clicked, and keeps the note that the provider
// really issued. A valid note is kept, its key on the order and its file saved; any other leaves the order's row and
// the saved notes as they were, and the user is told what was wrong.
#include "commercial/documentos/forms/janelas_de_documentos.h"
#include "commercial/servicos/nota_de_servico.h"
#include "dfe/nfse/hostis_familias.h"
#include "dfe/nfse/print/impressora_de_danfse.h"
#include "support/nfse/provedor.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>

namespace velvora::test {
namespace {

using testing::HasSubstr;
using testing::Not;

/// A provider's refusal of a generation: the RPS is known already.
QByteArray RpsJaInformado()
{
    return Resposta(DocumentoABRASF("GerarNfseResposta", MensagemABRASF("E10", "RPS já informado.")));
}

/// A provider's answer that it has no note for the RPS.
QByteArray SemNotaDoRps()
{
    return Resposta(RecusaABRASF("RPS não encontrado"));
}

class NFSeHostilDaOS : public JanelasDeDocumentos {
protected:
    NFSeHostilDaOS()
    {
        provedor.Preparar(nfse);
        nfse.SetDANFSE(&danfse);
        db.Update("empresa", {{"ID", ctx.IdEmpresaAtual}}, {{"INSC_MUNIC", "12345678"}});
        Configurar({{"ALIQ_ISS", 2}});
        cliente = db.Insert("contato", ContatoTomador());
    }

    /// An order of R$ 150,00 for the customer whose RPS `rps` went out and whose note it has not kept.
    int OrdemComRpsEnviado(int rps)
    {
        return db.Insert("ord_servico", {{"N_CONTROLE", QString::number(rps)},
                                         {"ID_CONTATO", cliente},
                                         {"IDEMPRESA", ctx.IdEmpresaAtual},
                                         {"VALOR_COBRADO", 150},
                                         {"CONSTATADO", "Troca de placa"},
                                         {"RPS_NFSE", QString::number(rps)},
                                         {"RPS_PEDIDO_NFSE", rps},
                                         {"ENVIO_RPS_NFSE", relogio.Agora()}});
    }

    /// The same order, stored under control number `rps`, that has sent no RPS.
    int Ordem(int rps)
    {
        return db.Insert("ord_servico", {{"N_CONTROLE", QString::number(rps)},
                                         {"ID_CONTATO", cliente},
                                         {"IDEMPRESA", ctx.IdEmpresaAtual},
                                         {"VALOR_COBRADO", 150},
                                         {"CONSTATADO", "Troca de placa"}});
    }

    /// The window's messages until it waits for the user again: a prompt for the RPS is answered with `rps`, for
    /// the service with item 14.01 and tax code 0107, a question with no.
    QStringList Mensagens(int rps)
    {
        QStringList mensagens;
        for (QWidget* topo = operador.JanelaDoTopo(); topo; topo = operador.JanelaDoTopo()) {
            if (auto* pedido = qobject_cast<QInputDialog*>(topo)) {
                if (pedido->windowTitle() == "Código Tributação Municipio")
                    operador.Informa("0107");
                else if (pedido->windowTitle() == "Gerar e Enviar NFSe")
                    operador.Informa(QString::number(rps));
                else
                    operador.Cancela();
            } else if (auto* caixa = qobject_cast<QMessageBox*>(topo)) {
                mensagens << (caixa->button(QMessageBox::No) ? operador.Nao() : operador.Ok());
            } else {
                break;
            }
        }
        return mensagens;
    }

    /// The files of notes that the component saved, named by the note's number and series; the requests and answers
    /// that it keeps beside them ("501-ger-nfse.xml", "501UNICA-comp-nfse.xml") are not notes.
    QStringList NotasSalvas() const
    {
        QStringList notas;
        for (QDirIterator it(instalacao.Pasta(), {"*-nfse.xml"}, QDir::Files, QDirIterator::Subdirectories);
             it.hasNext();)
            if (const QString arquivo = it.next(); QFileInfo(arquivo).fileName().count('-') == 1)
                notas << arquivo;
        notas.sort();
        return notas;
    }

    QString Linha(int ordem)
    {
        return Isql(QString("select chave_nfse, rps_nfse, rps_pedido_nfse, envio_rps_nfse from ord_servico where id = "
                            "%1;")
                        .arg(ordem));
    }

    /// How the order meets the answer: its RPS went out, and the issue asks the provider for that RPS's note; or it
    /// is issued for the first time, and the answer is the generation's.
    enum class Momento { Consulta, Geracao };

    /// Runs each row of the family on an order of its own, RPS 601 onwards, in the window that is open (or is opened):
    /// of the rows that fit the family, counted in order, every `partes`th from the `parte`th (from 0).
    void Julga(const FamiliaHostil& familia, Momento momento, int parte = 0, int partes = 1)
    {
        if (!aberta) {
            operador.Abre<TFrmCadOS>(
                dados, saida, EmissorDeNFSe{nfse, [this] {
                                                provedor.Preparar(nfse);
                                                provedor.Usar(nfse.Configuracoes, emUso->provedor, emUso->arquivo());
                                                nfse.Configuracoes.Geral.Emitente.InscMun = "12345678";
                                                nfse.Configuracoes.Arquivos.Salvar = true;
                                            }});
            aberta = true;
        }
        emUso = &familia;
        int cabidas = 0;
        for (const LinhaHostil& linha : LinhasHostis()) {
            if (!linha.Cabe(familia) || cabidas++ % partes != parte)
                continue;
            SCOPED_TRACE(std::string(familia.nome) + (momento == Momento::Geracao ? " (generation)" : "") + ": " +
                         linha.nome);
            const int rps = ++ultimoRps;
            const int ordem = momento == Momento::Consulta ? OrdemComRpsEnviado(rps) : Ordem(rps);
            const QString antes = Linha(ordem);
            const QStringList salvas = NotasSalvas();
            // Each row's note is another, so that no order keeps it already.
            const QByteArray numero = QByteArray::number(rps + 9000);
            const QByteArray corpo = linha.corpo(
                familia, {.numero = numero, .rps = QByteArray::number(rps), .serie = QByteArray(serieDoRps)});
            sefaz.ResponderSempreCom([&](const PedidoHttp& pedido) {
                const bool geracao = pedido.Corpo.contains("GerarNfseEnvio");
                if (momento == Momento::Geracao)
                    return RespostaRoteirizada{geracao ? corpo : SemNotaDoRps()};
                return RespostaRoteirizada{geracao ? RpsJaInformado() : corpo};
            });
            operador.Executa([&] { dados.ordensDeServico->Dados_OS(ordem); });
            operador.Clica("Emitir NFS-e");
            const QString mensagens = Mensagens(rps).join('\n');
            const QString chave = Chave(ordem);
            const QStringList depois = NotasSalvas();
            const QString linhaDepois = Linha(ordem);
            // Asked again, the provider has no note: what the order keeps must come from what the provider issued,
            // never from an answer that a file kept.
            if (linha.desfecho != Desfecho::Lida) {
                sefaz.ResponderSempreCom([](const PedidoHttp& pedido) {
                    return RespostaRoteirizada{pedido.Corpo.contains("GerarNfseEnvio") ? RpsJaInformado()
                                                                                       : SemNotaDoRps()};
                });
                operador.Clica("Emitir NFS-e");
                Mensagens(rps);
                EXPECT_EQ(Chave(ordem), linha.desfecho == Desfecho::Nada ? QString() : chave)
                    << "the order took a note from the answer that was refused: " << operador.Le("Dados").toStdString();
            }
            switch (linha.desfecho) {
            case Desfecho::Lida:
                if (momento == Momento::Consulta) {
                    EXPECT_THAT(mensagens.toStdString(), HasSubstr("já tinha sido emitida"));
                }
                // The order keeps the note's key, which the layout gives (SP's is the RPS's), and its file is named by
                // the note's number.
                EXPECT_FALSE(chave.isEmpty());
                EXPECT_EQ(depois.size(), salvas.size() + 1);
                for (const QString& nova : depois)
                    if (!salvas.contains(nova)) {
                        EXPECT_TRUE(QFileInfo(nova).fileName().startsWith(numero)) << nova.toStdString();
                    }
                break;
            case Desfecho::NuncaO77: EXPECT_NE(chave, "nfse77"); break;
            case Desfecho::Nada:
                // The first issue keeps the RPS that went out, and nothing else.
                if (momento == Momento::Consulta) {
                    EXPECT_EQ(linhaDepois, antes);
                } else {
                    EXPECT_EQ(linhaDepois, QString("CHAVE_NFSE <null>\nRPS_NFSE %1\nRPS_PEDIDO_NFSE %1\n"
                                                   "ENVIO_RPS_NFSE %2")
                                               .arg(rps)
                                               .arg(relogio.Agora().toString("yyyy-MM-dd HH:mm:ss.zzz0")));
                }
                EXPECT_EQ(depois, salvas);
                EXPECT_THAT(mensagens.toStdString(), Not(HasSubstr("já tinha sido emitida")));
                EXPECT_FALSE(mensagens.isEmpty());
                EXPECT_TRUE(linha.Diz(familia, mensagens));
                EXPECT_THAT(mensagens.toStdString(), Not(HasSubstr("Método"))) << "the component's log is no reason";
                break;
            }
        }
    }

    QString Chave(int ordem)
    {
        return db.Scalar("select chave_nfse from ord_servico where id = :id", {{"id", ordem}}).Text();
    }

    const FamiliaHostil* emUso = nullptr;
    bool aberta = false;
    int ultimoRps = 600;
    ServidorHttp sefaz;
    ProvedorDeTeste provedor{pasta, sefaz};
    nfse::TVEVaNFSeDANFSeFR danfse{saida};
    int cliente = 0;
};

// In parts, each taking every third family, so that no part takes a minute on a busy machine.
struct NFSeHostilDaOSEmPartes : NFSeHostilDaOS, testing::WithParamInterface<int> {
    static constexpr int partes = 3;
};

TEST_P(NFSeHostilDaOSEmPartes, TheOrderKeepsOnlyTheOneNoteThatTheProviderIssuedForItsRps)
{
    int consultadas = 0;
    for (const FamiliaHostil& familia : FamiliasHostis())
        if (familia.consulta == ConsultaHostil::PorRps && consultadas++ % partes == GetParam())
            Julga(familia, Momento::Consulta);
    operador.FechaJanela();
}

INSTANTIATE_TEST_SUITE_P(Familias, NFSeHostilDaOSEmPartes, testing::Range(0, NFSeHostilDaOSEmPartes::partes));

// The families of the second layout, whose providers generate the note from its RPS; each in halves of its rows.
struct NFSeHostilDaGeracao : NFSeHostilDaOS, testing::WithParamInterface<std::tuple<const char*, int>> {
    static constexpr int partes = 2;
};

TEST_P(NFSeHostilDaGeracao, TheFirstIssueKeepsOnlyTheOneNoteThatTheGenerationIssued)
{
    const auto [nome, parte] = GetParam();
    int julgadas = 0;
    for (const FamiliaHostil& familia : FamiliasHostis())
        if (QByteArray(familia.nome) == nome) {
            Julga(ComoGeracao(familia), Momento::Geracao, parte, partes);
            ++julgadas;
        }
    EXPECT_EQ(julgadas, 1) << nome;
    operador.FechaJanela();
}

INSTANTIATE_TEST_SUITE_P(Familias, NFSeHostilDaGeracao,
                         testing::Combine(testing::Values("ABRASF 2 (Fiorilli)", "Friburgo"),
                                          testing::Range(0, NFSeHostilDaGeracao::partes)));

} // namespace
} // namespace velvora::test
