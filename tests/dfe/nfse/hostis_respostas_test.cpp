// The hostile answers of every family of providers, taken by the component as it really takes them: from the loopback
// provider, through the consult of an RPS (or of its batch, where the family has no consult by RPS). A valid note is
// read exactly as its layout says and kept in its file; any other confirms nothing, keeps no file, and the error says
// what was wrong.
#include "dfe/nfse/componente.h"

#include "hostis_familias.h"
#include "rps_de_teste.h"

#include <QDirIterator>

namespace velvora::nfse {
namespace {

using namespace velvora::test;
using testing::HasSubstr;
using testing::Not;

class RespostasHostis : public TesteComProvedor {
protected:
    /// Sets the component to the family's provider, with RPS 101 of series A in its list.
    void Prepara(const FamiliaHostil& familia)
    {
        UsarProvedor(familia.provedor, familia.arquivo());
        conf.Geral.ConfigSchemas.Validar = false;
        conf.Geral.Salvar = false;
        conf.Arquivos.Salvar = true;
        componente.NotasFiscais.Clear();
        TNFSe& rps = componente.NotasFiscais.Add().NFSe;
        rps = test::RpsCompleto();
        rps.IdentificacaoRps.Numero = "101";
    }

    /// Consults the RPS, or its batch, and answers the error that it raised, if any.
    std::string Consulta(const FamiliaHostil& familia)
    {
        return Falha([&] {
            switch (familia.consulta) {
            case ConsultaHostil::PorRps: componente.ConsultarNFSeporRps("101", "A", "1"); break;
            case ConsultaHostil::Lote: componente.ConsultarLoteRps("15", "P1"); break;
            case ConsultaHostil::Periodo:
                componente.ConsultarNFSe(QDateTime(QDate(2026, 3, 1), QTime()), QDateTime(QDate(2026, 3, 31), QTime()));
                break;
            }
        });
    }

    /// The files of notes that the component saved (it saves no other), which each row begins without.
    void ApagaNotasSalvas() const
    {
        for (const QString& nota : NotasSalvas())
            ASSERT_TRUE(QFile::remove(nota));
    }

    QStringList NotasSalvas() const
    {
        QStringList notas;
        for (QDirIterator it(pasta.Caminho(), {"*.xml"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            notas << it.next();
        return notas;
    }
};

TEST_F(RespostasHostis, EachFamilysConsultConfirmsOnlyTheOneNoteThatItsLayoutGives)
{
    for (const FamiliaHostil& familia : FamiliasHostis()) {
        for (const LinhaHostil& linha : LinhasHostis()) {
            if (!linha.Cabe(familia))
                continue;
            SCOPED_TRACE(std::string(familia.nome) + ": " + linha.nome);
            Prepara(familia);
            ApagaNotasSalvas();
            sefaz.Responder(RespostaRoteirizada{linha.corpo(familia, {})});
            const std::string falha = Consulta(familia);
            const NotaFiscal& nota = componente.NotasFiscais[0];
            switch (linha.desfecho) {
            case Desfecho::Lida:
                EXPECT_EQ(falha, "");
                EXPECT_TRUE(nota.Confirmada);
                EXPECT_EQ(nota.NFSe.Numero, "901");
                EXPECT_EQ(nota.NFSe.CodigoVerificacao, "QW12ER34");
                if (familia.emissao.isValid()) {
                    EXPECT_EQ(nota.NFSe.DataEmissao, familia.emissao);
                }
                EXPECT_EQ(NotasSalvas().size(), 1);
                break;
            case Desfecho::NuncaO77:
                EXPECT_NE(nota.NFSe.Numero, "77");
                if (nota.Confirmada) {
                    EXPECT_EQ(nota.NFSe.Numero, "901");
                }
                break;
            case Desfecho::Nada:
                EXPECT_FALSE(nota.Confirmada);
                EXPECT_NE(nota.NFSe.Numero, "901");
                EXPECT_NE(nota.NFSe.Numero, "77");
                EXPECT_EQ(NotasSalvas(), QStringList());
                EXPECT_NE(falha, "") << "an answer that confirms nothing must say why";
                if (!linha.naMensagem.isEmpty()) {
                    EXPECT_THAT(QString::fromStdString(falha).toLower().toStdString(),
                                HasSubstr(linha.naMensagem.toLower().toStdString()));
                }
                EXPECT_THAT(falha, Not(HasSubstr("\xC3\xBF\xC3\xBE"))); // a byte-order mark read as Latin-1
                break;
            }
        }
    }
}

} // namespace
} // namespace velvora::nfse
