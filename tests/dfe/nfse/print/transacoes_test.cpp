#include "dfe/nfse/componente.h"
#include "dfe/nfse/print/impressora_de_danfse.h"
#include "dfe/nfse/rps_de_teste.h"
#include "support/nfse/provedor.h"
#include "support/pdf/pdf.h"

namespace velvora::nfse {
namespace {

using namespace velvora::test;
using nfse::test::RpsCompleto;
using testing::AllOf;
using testing::Not;

/// The DANFSe of the notes that a Ginfes batch issued and a cancellation changed, printed as the program prints
/// them.
class DanfseDasTransacoes : public TesteComProvedor {
protected:
    DanfseDasTransacoes() { componente.SetDANFSE(&danfse); }

    void SetUp() override
    {
        UsarProvedor("Ginfes", ProvedorComCancelamento());
        conf.Geral.ConsultaLoteAposEnvio = true;
        danfse.PathPDF = pasta.Caminho("pdf");
    }

    /// The RPS `numero` for the taker `tomador`.
    void Nova(const QString& numero, const QString& tomador)
    {
        NotaFiscal& nota = componente.NotasFiscais.Add();
        nota.NFSe = RpsCompleto();
        nota.NFSe.IdentificacaoRps.Numero = numero;
        nota.NFSe.Tomador.RazaoSocial = tomador;
    }

    /// The batch 15 of the list, sent by the component, received as P77 and answered with `notas` when processed;
    /// the component prints each note that came back.
    void EnviarLote(const QByteArray& notas)
    {
        sefaz.Responder(Recibo("P77"));
        sefaz.Responder(Situacao("2"));
        sefaz.Responder(Situacao("2"));
        sefaz.Responder(Situacao("4"));
        sefaz.Responder(Resposta(R"(<ConsultarLoteRpsResposta xmlns="http://www.abrasf.org.br/nfse.xsd">)"
                                 "<ListaNfse>" +
                                 notas + "</ListaNfse></ConsultarLoteRpsResposta>"));
        ASSERT_TRUE(componente.Enviar("15"));
    }

    /// The text of the note's PDF, in the order it was drawn, so that the slanted mark of a cancelled note reads whole.
    QString Impressa(size_t nota)
    {
        return Pdf(danfse.ImprimirDANFSePDF(&componente.NotasFiscais[nota].NFSe)).TextAsDrawn();
    }

    CapturedOutput saida;
    TVEVaNFSeDANFSeFR danfse{saida};
};

TEST_F(DanfseDasTransacoes, EachNoteOfABatchAnsweredOutOfOrderPrintsItsOwnNumberAndTaker)
{
    const QStringList tomadores{"Alfa Pecas Ltda", "Beta & Servicos ME", "Gama <Filhos> SA"};
    for (int i = 0; i < 3; ++i)
        Nova(QString::number(i + 1), tomadores[i]);
    EnviarLote(NFSe("903", "3") + NFSe("901", "1") + NFSe("902", "2"));

    ASSERT_EQ(saida.jobs.size(), 3u);
    QStringList arquivos;
    for (int i = 0; i < 3; ++i) {
        EXPECT_THAT(Pdf(saida.jobs[size_t(i)].document).Text(), Contem(tomadores[i]));
        const QString numero = QString("0000.0000000090%1").arg(i + 1);
        const QString texto = Impressa(i);
        EXPECT_THAT(texto, AllOf(Contem(numero), Contem(tomadores[i]))) << i;
        for (int outra = 0; outra < 3; ++outra) {
            if (outra == i)
                continue;
            EXPECT_THAT(texto, Not(Contem(QString("0000.0000000090%1").arg(outra + 1)))) << i;
            EXPECT_THAT(texto, Not(Contem(tomadores[outra]))) << i;
        }
        EXPECT_THAT(texto, Not(Contem("NFSe CANCELADA")));
        arquivos << danfse.ArquivoPDFDaNota(componente.NotasFiscais[i].NFSe);
    }
    EXPECT_EQ(arquivos, QStringList({pasta.Caminho("pdf/901A-nfse.pdf"), pasta.Caminho("pdf/902A-nfse.pdf"),
                                     pasta.Caminho("pdf/903A-nfse.pdf")}));
}

TEST_F(DanfseDasTransacoes, ANoteCancelledAndConsultedAgainPrintsAsCancelled)
{
    // The common model's cancellation, by a provider that no schema here holds to a namespace of its answers.
    UsarProvedor("Prodemge", ProvedorComCancelamento());
    Nova("1", "Alfa Pecas Ltda");
    Nova("2", "Beta Servicos ME");
    EnviarLote(NFSe("901", "1") + NFSe("902", "2"));
    EXPECT_THAT(Impressa(0), Not(Contem("NFSe CANCELADA")));

    sefaz.Responder(Resposta(R"(<CancelarNfseResposta xmlns="http://www.abrasf.org.br/nfse.xsd">)"
                             "<Cancelamento><Confirmacao><DataHora>2026-03-11T10:00:00"
                             "</DataHora></Confirmacao></Cancelamento></CancelarNfseResposta>"));
    sefaz.Responder(Resposta(R"(<ConsultarNfseRpsResposta xmlns="http://www.abrasf.org.br/nfse.xsd">)"
                             "" +
                             NFSe("901", "1", true) + "</ConsultarNfseRpsResposta>"));
    EXPECT_TRUE(componente.WebServices.CancelaNFSe("1", "901", "Erro de digitacao"));
    EXPECT_EQ(sefaz.Pedidos().back().Caminho, "/ConsultaNFSeRPS");

    const TNFSe& cancelada = componente.NotasFiscais[0].NFSe;
    EXPECT_EQ(cancelada.Cancelada, snSim);
    EXPECT_EQ(cancelada.NfseCancelamento.DataHora, QDateTime(QDate(2026, 3, 11), QTime(8, 0)));
    EXPECT_THAT(Impressa(0), AllOf(Contem("NFSe CANCELADA"), Contem("0000.00000000901")));
    EXPECT_THAT(Impressa(1), AllOf(Not(Contem("NFSe CANCELADA")), Contem("0000.00000000902")));
}

} // namespace
} // namespace velvora::nfse
