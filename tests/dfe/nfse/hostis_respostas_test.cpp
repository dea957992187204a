// The hostile answers of every family of providers, taken by the component as it really takes them: from the loopback
// provider, through the consult of an RPS (or of its batch, where the family has no consult by RPS). A valid note is
// read exactly as its layout says and kept in its file; any other confirms nothing, keeps no file, and the error says
// what was wrong.
#include "dfe/nfse/componente.h"

#include "hostis_familias.h"
#include "leitura_de_teste.h"
#include "publicados.h"
#include "respostas_hostis.h"
#include "rps_de_teste.h"
#include "support/dfe/juizes.h"

#include <QDirIterator>
#include <QTimeZone>

#include <functional>

namespace velvora::nfse {
namespace {

using namespace velvora::test;
using testing::HasSubstr;
using testing::Not;

/// Infisc's note, version 1.0, which names no RPS: its access key stands for it. Its code is a number: the row's
/// verification code without its letters.
QByteArray NotaInfisc(const CamposDaNota& c)
{
    QByteArray codigo;
    for (const char letra : c.codigo)
        if (!QChar::isLetter(uchar(letra)))
            codigo += letra;
    return "<NFS-e><infNFSe versao=\"1.0\"><Id><cNFS-e>" + codigo + "</cNFS-e><natOp>1</natOp><serie>1</serie>" +
           c.antesDoNumero + "<nNFS-e>" + c.numero +
           "</nNFS-e><dEmi>2026-03-10</dEmi><hEmi>09:15</hEmi><cMunFG>3503208</cMunFG><refNF>" + c.rps +
           "</refNF><anulada>N</anulada></Id><emit><CNPJ>" + c.cnpj + "</CNPJ><xNome>Oficina Velvora Ltda</xNome><IM>" +
           c.im +
           "</IM></emit><TomS><CNPJ>12345678000195</CNPJ><xNome>A &amp; B Ltda</xNome></TomS><det><serv><cServ>1401"
           "</cServ><xServ>Troca de placa</xServ><vServ>150.00</vServ></serv></det><total><vServ>150.00</vServ>"
           "<vtLiq>150.00</vtLiq><ISS><vBCISS>150.00</vBCISS><vISS>3.00</vISS></ISS></total></infNFSe></NFS-e>";
}

/// Infisc's note of its version 1.1, whose issuer is `prest`.
QByteArray NotaInfisc11(const CamposDaNota& c)
{
    return "<NFS-e><infNFSe versao=\"1.1\"><Id><cNFS-e>" + c.codigo + "</cNFS-e><mod>98</mod><serie>1</serie>" +
           c.antesDoNumero + "<nNFS-e>" + c.numero +
           "</nNFS-e><dEmi>2026-03-10</dEmi><hEmi>09:15</hEmi><tpNF>1</tpNF><refNF>" + c.rps +
           "</refNF><tpEmis>N</tpEmis><cancelada>N</cancelada></Id><prest><CNPJ>" + c.cnpj +
           "</CNPJ><xNome>Oficina Velvora Ltda</xNome><IM>" + c.im +
           "</IM></prest><TomS><CNPJ>12345678000195</CNPJ><xNome>A &amp; B Ltda</xNome></TomS><det><nItem>1</nItem>"
           "<serv><cServ>14</cServ><xServ>Troca de placa</xServ><vServ>150.00</vServ></serv></det><total><vServ>"
           "150.00</vServ><vtNF>150.00</vtNF><vtLiq>150.00</vtLiq><ISS><vBCISS>150.00</vBCISS><vISS>3.00</vISS>"
           "</ISS></total></infNFSe></NFS-e>";
}

/// Governa's line of the receipt of a batch for one RPS, which names its note.
QByteArray NotaGoverna(const CamposDaNota& c)
{
    return "<tcInfRetRps><tsFlgRet>V</tsFlgRet><tsNumRPS>" + c.rps + "</tsNumRPS>" + c.antesDoNumero + "<tsNumNot>" +
           c.numero + "</tsNumNot><tsCodVer>" + c.codigo + "</tsCodVer></tcInfRetRps>";
}

/// The families of the shared table, and those whose provider files only this folder's tests write.
std::vector<FamiliaHostil> TodasAsFamilias()
{
    std::vector<FamiliaHostil> familias = FamiliasHostis();
    familias.push_back({"Governa",
                        "Governa",
                        [] { return ArquivoHostil({}); },
                        "tsNumNot",
                        ConsultaHostil::Envio,
                        NotaGoverna,
                        [](const QByteArray& notas) {
                            return "<tcRetornoLoteRps><tsDesOco>RPS importado com sucesso</tsDesOco>" + notas +
                                   "</tcRetornoLoteRps>";
                        },
                        [](const QByteArray& texto) {
                            return "<tcRetornoLoteRps><tsDesOco>" + texto + "</tsDesOco></tcRetornoLoteRps>";
                        },
                        EnvelopeDoModelo,
                        {},
                        false,
                        false,
                        {},
                        nullptr,
                        false});
    familias.push_back({"Infisc",
                        "Infisc",
                        [] { return test::ProvedorInfisc(); },
                        "nNFS-e",
                        ConsultaHostil::Periodo,
                        NotaInfisc,
                        [](const QByteArray& notas) { return "<resPedidoLoteNFSe>" + notas + "</resPedidoLoteNFSe>"; },
                        [](const QByteArray& texto) {
                            return "<resPedidoLoteNFSe><sit>200</sit><motivos><mot>" + texto +
                                   "</mot></motivos></resPedidoLoteNFSe>";
                        },
                        EnvelopeDoModelo,
                        {},
                        true,
                        true,
                        kEmissaoHostil,
                        nullptr,
                        true,
                        false});
    return familias;
}

/// Judged by the providers' published schemas, where they are here; `v2` is the second layout's family of the shared
/// table, through Fiorilli, whose schema is among them.
class RespostasHostisPublicadas : public testing::Test {
protected:
    void SetUp() override
    {
        if (DadoCompartilhado("schemas/nfse/SOURCES.md").isEmpty())
            GTEST_SKIP() << "the providers' schemas (schemas/nfse of the shared folder) are not here";
        for (const FamiliaHostil& familia : FamiliasHostis())
            if (QByteArray(familia.nome) == "ABRASF 2 (Fiorilli)")
                v2 = &familia;
        ASSERT_TRUE(v2);
    }

    const FamiliaHostil* v2 = nullptr;
};

// The valid rows are what the providers' published schemas take, where a schema here fixes the answer's layout.
TEST_F(RespostasHostisPublicadas, TheValidAnswersAreValidByTheirProvidersSchemas)
{
    const CamposDaNota nota;
    const struct {
        QByteArray documento;
        const char* esquema;
    } casos[] = {
        {v2->documento(v2->nota(nota)), "FIORILLI/nfse_v201.xsd"},
        {ComoGeracao(*v2).documento(v2->nota(nota)), "FIORILLI/nfse_v201.xsd"},
        {RetornoConsultaSP(NotaSP(nota)), "PAULISTANA/RetornoConsulta_v01.xsd"},
        {RetornoConsultaLoteDSF("<ListaNFSe>" + NotaDSF({.serie = "NF"}) + "</ListaNFSe>"),
         "DSF/RetornoConsultaLote.xsd"},
    };
    for (const auto& [documento, esquema] : casos)
        EXPECT_TRUE(XmllintAceita(documento, DadoCompartilhado(QString("schemas/nfse/") + esquema))) << esquema;
}

/// The document with the first element `elemento` holding `valor` instead.
QByteArray ComValor(const QByteArray& documento, const QByteArray& elemento, const QByteArray& valor)
{
    const qsizetype inicio = documento.indexOf('<' + elemento + '>') + elemento.size() + 2;
    const qsizetype fim = documento.indexOf("</" + elemento + '>', inicio);
    EXPECT_GT(fim, inicio) << elemento.toStdString();
    return documento.left(inicio) + valor + documento.mid(fim);
}

// The forms of XML's decimal besides digits and a point are taken with their value where the family's type takes
// them, and refused at the element where its pattern does not: the verdict is xmllint's with the published schema.
TEST_F(RespostasHostisPublicadas, TheFormsOfXmlsDecimalHaveTheSchemasVerdictAndTheirValue)
{
    const CamposDaNota nota;
    const struct {
        TnfseProvedor provedor;
        QByteArray documento;
        const char* esquema;
        QByteArray elemento;
        Currency TValores::*membro;
    } familias[] = {
        {proFiorilli, v2->documento(v2->nota(nota)), "FIORILLI/nfse_v201.xsd", "ValorServicos",
         &TValores::ValorServicos},
        {proFiorilli, v2->documento(v2->nota(nota)), "FIORILLI/nfse_v201.xsd", "Aliquota", nullptr},
        {proSP, RetornoConsultaSP(NotaSP(nota)), "PAULISTANA/RetornoConsulta_v01.xsd", "ValorServicos",
         &TValores::ValorServicos},
        {proIssDSF, RetornoConsultaLoteDSF("<ListaNFSe>" + NotaDSF({.serie = "NF"}) + "</ListaNFSe>"),
         "DSF/RetornoConsultaLote.xsd", "Aliquota", nullptr},
    };
    const struct {
        QByteArray valor;
        Currency lido;
    } formas[] = {
        {"+150.00", Currency(150)}, {".50", Currency(0.5)},    {"150.", Currency(150)},
        {"+.5", Currency(0.5)},     {"0150.0", Currency(150)}, {"-.5", Currency()},
    };
    for (const auto& familia : familias) {
        for (const auto& forma : formas) {
            SCOPED_TRACE(std::string(test::NomeDe(familia.provedor)) + " <" + familia.elemento.toStdString() + "> " +
                         forma.valor.toStdString());
            const QByteArray documento = ComValor(familia.documento, familia.elemento, forma.valor);
            const bool peloEsquema =
                bool(XmllintAceita(documento, DadoCompartilhado(QString("schemas/nfse/") + familia.esquema)));
            try {
                const test::Lido lido = test::Ler(documento, familia.provedor);
                EXPECT_TRUE(peloEsquema) << "taken, and the schema refuses it";
                if (familia.membro) {
                    EXPECT_EQ(lido.nota.Servico.Valores.*familia.membro, forma.lido);
                }
            } catch (const dfe::EVEVaDFeErro& erro) {
                EXPECT_FALSE(peloEsquema) << erro.Mensagem().toStdString();
                EXPECT_THAT(erro.Mensagem().toStdString(), HasSubstr("<" + familia.elemento.toStdString() + ">"));
            }
        }
    }
}

TEST_F(RespostasHostis, EachFamilysConsultConfirmsOnlyTheOneNoteThatItsLayoutGives)
{
    for (const FamiliaHostil& familia : TodasAsFamilias()) {
        for (const LinhaHostil& linha : LinhasHostis()) {
            if (!linha.Cabe(familia))
                continue;
            SCOPED_TRACE(std::string(familia.nome) + ": " + linha.nome);
            Prepara(familia);
            ApagaNotasSalvas();
            Atende(linha.corpo(familia, {.serie = familia.serie}));
            const std::string falha = Consulta(familia);
            // A note that the answer gave for no RPS of the list is added to it: any note confirmed counts.
            const auto confirmadas =
                std::ranges::count_if(componente.NotasFiscais, [](const NotaFiscal& nota) { return nota.Confirmada; });
            const auto primeira =
                std::ranges::find_if(componente.NotasFiscais, [](const NotaFiscal& nota) { return nota.Confirmada; });
            const NotaFiscal& nota = primeira != componente.NotasFiscais.end() ? *primeira : componente.NotasFiscais[0];
            const bool algumNumero = std::ranges::any_of(componente.NotasFiscais, [](const NotaFiscal& uma) {
                return uma.NFSe.Numero == "901" || uma.NFSe.Numero == "77";
            });
            switch (linha.desfecho) {
            case Desfecho::Lida:
                EXPECT_EQ(falha, "");
                EXPECT_EQ(confirmadas, familia.confirma ? 1 : 0);
                if (familia.nomeiaORps) {
                    EXPECT_EQ(&nota, &componente.NotasFiscais[0]) << "the note was not found to be the RPS's";
                }
                EXPECT_EQ(nota.NFSe.Numero, "901");
                if (familia.codigo) {
                    EXPECT_EQ(nota.NFSe.*familia.codigo, "QW12ER34");
                }
                if (familia.emissao.isValid()) {
                    EXPECT_EQ(nota.NFSe.DataEmissao, familia.emissao);
                }
                // The street nested in the address group of its own name is read at its place.
                if (familia.nota({}).contains("<Endereco><Endereco>Rua das Flores</Endereco>")) {
                    EXPECT_EQ(nota.NFSe.PrestadorServico.Endereco.Endereco, "Rua das Flores");
                    EXPECT_EQ(nota.NFSe.PrestadorServico.Endereco.Numero, "100");
                }
                EXPECT_EQ(NotasSalvas().size(), familia.confirma ? 1 : 0);
                break;
            case Desfecho::NuncaO77:
                EXPECT_LE(confirmadas, 1);
                EXPECT_NE(nota.NFSe.Numero, "77");
                if (nota.Confirmada) {
                    EXPECT_EQ(nota.NFSe.Numero, "901");
                }
                break;
            case Desfecho::Nada:
                EXPECT_EQ(confirmadas, 0);
                EXPECT_FALSE(algumNumero);
                EXPECT_EQ(NotasSalvas(), QStringList());
                EXPECT_NE(falha, "") << "an answer that confirms nothing must say why";
                EXPECT_TRUE(linha.Diz(familia, QString::fromStdString(falha)));
                EXPECT_THAT(falha, Not(HasSubstr("\xC3\xBF\xC3\xBE"))); // a byte-order mark read as Latin-1
                EXPECT_THAT(falha, Not(HasSubstr("Método"))) << "the component's log is no reason";
                break;
            }
        }
    }
}

TEST_F(RespostasHostis, AConsultByPeriodKeepsEachNoteOfItsOwnRpsAndNoneWhereTwoNameOne)
{
    // Infisc's notes name no RPS but the access key that the RPS gave them: two keys are two RPS, whose notes are
    // both kept; two notes of one key are two notes for one RPS, and neither is.
    const std::vector<FamiliaHostil> familias = TodasAsFamilias();
    const auto infisc = std::ranges::find_if(
        familias, [](const FamiliaHostil& familia) { return QByteArray(familia.nome) == "Infisc"; });
    ASSERT_NE(infisc, familias.end());
    for (const QByteArray& outraChave : {QByteArray("102"), QByteArray("101")}) {
        SCOPED_TRACE(outraChave.toStdString());
        Prepara(*infisc);
        ApagaNotasSalvas();
        Atende(infisc->envelope(infisc->documento(
            NotaInfisc({}) + NotaInfisc({.numero = "902", .codigo = "QW12ER35", .rps = outraChave}))));
        const std::string falha = Consulta(*infisc);
        const auto confirmadas =
            std::ranges::count_if(componente.NotasFiscais, [](const NotaFiscal& nota) { return nota.Confirmada; });
        if (outraChave == "102") {
            EXPECT_EQ(falha, "");
            EXPECT_EQ(confirmadas, 2);
            EXPECT_EQ(NotasSalvas().size(), 2);
        } else {
            EXPECT_THAT(falha, HasSubstr("mais de uma NFS-e para o RPS de chave 101"));
            EXPECT_EQ(confirmadas, 0);
            EXPECT_EQ(NotasSalvas(), QStringList());
        }
    }
}

/// A family's receipt of a batch, through one provider of it.
struct FamiliaDoRecibo {
    const char* nome;
    const char* provedor;
    std::function<QString()> arquivo;
    /// The receipt of batch `lote` with the protocol `protocolo`; a family whose protocol is the batch's number
    /// takes `lote` alone.
    std::function<QByteArray(const QByteArray& lote, const QByteArray& protocolo)> recibo;
    /// The answer that refuses the batch with one message whose text is `texto` as markup.
    std::function<QByteArray(const QByteArray& texto)> recusa;
    std::function<QByteArray(const QByteArray&)> envelope;
    const char* protocolo; ///< the element of the protocol, or of the batch's number where that is it
    QByteArray esperado;   ///< the protocol that the receipt of batch 15 gives
    QByteArray nameSpace;
    bool protocoloEOLote = false; ///< the batch's number is its protocol
    bool nomeiaOLote = true;      ///< the receipt names the batch that it took
    bool emSessao = false;        ///< the batch goes inside a session opened for it
};

QByteArray ReciboABRASF(const QByteArray& lote, const QByteArray& protocolo)
{
    return DocumentoABRASF("EnviarLoteRpsResposta", "<NumeroLote>" + lote +
                                                        "</NumeroLote><DataRecebimento>2026-03-09T15:00:00"
                                                        "</DataRecebimento><Protocolo>" +
                                                        protocolo + "</Protocolo>");
}

QByteArray RecusaDoLoteABRASF(const QByteArray& texto)
{
    return DocumentoABRASF("EnviarLoteRpsResposta", MensagemABRASF("E4", texto));
}

QByteArray ReciboSP(const QByteArray& lote, const QByteArray&)
{
    return "<p1:RetornoEnvioLoteRPS xmlns:p1=\"" + QByteArray(kNameSpaceSP) +
           "\"><Cabecalho Versao=\"1\"><Sucesso>true</Sucesso><InformacoesLote><NumeroLote>" + lote +
           "</NumeroLote><InscricaoPrestador>12345678</InscricaoPrestador><CPFCNPJRemetente><CNPJ>11222333000181</CNPJ>"
           "</CPFCNPJRemetente><DataEnvioLote>2026-03-10T09:15:00</DataEnvioLote><QtdeNotasProcessadas>1"
           "</QtdeNotasProcessadas><TempoProcessamento>1</TempoProcessamento><ValorTotalServicos>150"
           "</ValorTotalServicos></InformacoesLote></Cabecalho></p1:RetornoEnvioLoteRPS>";
}

QByteArray RecusaDoLoteSP(const QByteArray& texto)
{
    return "<p1:RetornoEnvioLoteRPS xmlns:p1=\"" + QByteArray(kNameSpaceSP) +
           "\"><Cabecalho Versao=\"1\"><Sucesso>false</Sucesso></Cabecalho><Erro><Codigo>1</Codigo><Descricao>" +
           texto + "</Descricao></Erro></p1:RetornoEnvioLoteRPS>";
}

QByteArray ReciboDSF(const QByteArray& lote, const QByteArray&)
{
    return "<ns1:RetornoEnvioLoteRPS xmlns:ns1=\"" + QByteArray(kNameSpaceDSF) +
           "\"><Cabecalho><CodCidade>7107</CodCidade><Sucesso>true</Sucesso><NumeroLote>" + lote +
           "</NumeroLote><CPFCNPJRemetente>11222333000181</CPFCNPJRemetente><DataEnvioLote>2026-03-10T09:15:00"
           "</DataEnvioLote><QtdNotasProcessadas>1</QtdNotasProcessadas><TempoProcessamento>1</TempoProcessamento>"
           "<ValorTotalServicos>150</ValorTotalServicos><ValorTotalDeducoes>0</ValorTotalDeducoes><Versao>1</Versao>"
           "<Assincrono>S</Assincrono></Cabecalho></ns1:RetornoEnvioLoteRPS>";
}

QByteArray RecusaDoLoteDSF(const QByteArray& texto)
{
    return "<ns1:RetornoEnvioLoteRPS xmlns:ns1=\"" + QByteArray(kNameSpaceDSF) +
           "\"><Cabecalho><CodCidade>7107</CodCidade><Sucesso>false</Sucesso><NumeroLote>15</NumeroLote>"
           "<CPFCNPJRemetente>11222333000181</CPFCNPJRemetente><DataEnvioLote>2026-03-10T09:15:00</DataEnvioLote>"
           "<QtdNotasProcessadas>0</QtdNotasProcessadas><TempoProcessamento>1</TempoProcessamento>"
           "<ValorTotalServicos>0</ValorTotalServicos><ValorTotalDeducoes>0</ValorTotalDeducoes><Versao>1</Versao>"
           "<Assincrono>S</Assincrono></Cabecalho><Erros><Erro><Codigo>203</Codigo><Descricao>" +
           texto + "</Descricao></Erro></Erros></ns1:RetornoEnvioLoteRPS>";
}

const std::vector<FamiliaDoRecibo>& FamiliasDoRecibo()
{
    static const std::vector<FamiliaDoRecibo> familias = {
        {"ABRASF 1 (Ginfes)", "Ginfes", [] { return kProvedorDeLotes; }, ReciboABRASF, RecusaDoLoteABRASF,
         EnvelopeDoModelo, "Protocolo", "P77", kNameSpaceABRASF},
        {"SP", "SP", [] { return ProvedorDeExemplo("SP"); }, ReciboSP, RecusaDoLoteSP, EnvelopeSP, "NumeroLote", "15",
         kNameSpaceSP, true},
        {"ISSDSF", "IssDSF", [] { return ArquivoHostil("Lote=1\n"); }, ReciboDSF, RecusaDoLoteDSF, EnvelopeDoModelo,
         "NumeroLote", "15", kNameSpaceDSF, true},
        {"Equiplano",
         "Equiplano",
         [] { return ArquivoHostil({}); },
         [](const QByteArray& lote, const QByteArray& protocolo) {
             return "<esRecepcionarLoteRpsResposta><nrLote>" + lote + "</nrLote><nrProtocolo>" + protocolo +
                    "</nrProtocolo><dtRecebimento>2026-03-10T09:15:00</dtRecebimento></esRecepcionarLoteRpsResposta>";
         },
         [](const QByteArray& texto) {
             return "<esRecepcionarLoteRpsResposta><mensagemRetorno><listaErros><erro><cdMensagem>1</cdMensagem>"
                    "<dsMensagem>" +
                    texto + "</dsMensagem></erro></listaErros></mensagemRetorno></esRecepcionarLoteRpsResposta>";
         },
         EnvelopeDoModelo,
         "nrProtocolo",
         "P77",
         {}},
        {"CONAM",
         "CONAM",
         [] { return ArquivoHostil({}); },
         [](const QByteArray&, const QByteArray& protocolo) {
             return "<Sdt_processarpsout><Id>Arquivo Aceito</Id><Protocolo>" + protocolo +
                    "</Protocolo></Sdt_processarpsout>";
         },
         [](const QByteArray& texto) {
             return "<Sdt_processarpsout><Id>Arquivo com erro</Id><Messages><Message><Id>1</Id><Description>" + texto +
                    "</Description></Message></Messages></Sdt_processarpsout>";
         },
         EnvelopeDoModelo,
         "Protocolo",
         "P77",
         {},
         false,
         false},
        {"Friburgo",
         "Friburgo",
         [] { return QString(kProvedorDeLotes).replace("1.00", "2.01"); },
         [](const QByteArray& lote, const QByteArray& protocolo) {
             return "<EnviarLoteRpsResposta><NumeroLote>" + lote +
                    "</NumeroLote><DataRecebimento>2026-03-09T15:00:00</DataRecebimento><Protocolo>" + protocolo +
                    "</Protocolo></EnviarLoteRpsResposta>";
         },
         [](const QByteArray& texto) {
             return "<EnviarLoteRpsResposta><Erro><ErroID>1</ErroID><ErroMensagem>" + texto +
                    "</ErroMensagem><ErroSolucao>Corrija</ErroSolucao></Erro></EnviarLoteRpsResposta>";
         },
         EnvelopeDoModelo,
         "Protocolo",
         "P77",
         {}},
        {"EL",
         "EL",
         [] { return ProvedorEL("http://www.el.com.br/nfse/xsd"); },
         [](const QByteArray& lote, const QByteArray& protocolo) {
             return "<retornoLote><numeroLote>" + lote +
                    "</numeroLote><dataRecebimento>2026-03-10T09:15:00"
                    "</dataRecebimento><numeroProtocolo>" +
                    protocolo + "</numeroProtocolo><mensagens>L001 - Lote recebido</mensagens></retornoLote>";
         },
         [](const QByteArray& texto) {
             return "<retornoLote><mensagens>E001 - " + texto + "</mensagens></retornoLote>";
         },
         EnvelopeDoModelo,
         "numeroProtocolo",
         "P77",
         {},
         false,
         true,
         true},
        {"NFSeBrasil",
         "NFSeBrasil",
         ProvedorComCancelamento,
         [](const QByteArray& lote, const QByteArray& protocolo) {
             return "<RespostaLoteRps><Sucesso>true</Sucesso><NumeroLote>" + lote + "</NumeroLote><Protocolo>" +
                    protocolo + "</Protocolo></RespostaLoteRps>";
         },
         [](const QByteArray& texto) {
             return "<RespostaLoteRps><erros><erro>" + texto + "</erro></erros></RespostaLoteRps>";
         },
         EnvelopeDoModelo,
         "Protocolo",
         "P77",
         {}},
    };
    return familias;
}

/// A hostile receipt: what it does to the family's receipt of batch 15, and whether the batch is then taken.
struct ReciboHostil {
    const char* nome;
    std::function<QByteArray(const FamiliaDoRecibo&)> corpo;
    bool aceito = false;
    QString naMensagem = {};
    bool soQuandoNomeia = false; ///< the row has a place only where the receipt names its batch
};

TEST_F(RespostasHostis, ABatchIsTakenOnlyOnItsOwnReceipt)
{
    using F = const FamiliaDoRecibo&;
    // The receipt of batch 15, its protocol `protocolo` or, where the protocol is the batch's number, the number.
    const auto recibo = [](F f, const QByteArray& protocolo) {
        return f.protocoloEOLote ? f.recibo(protocolo, {}) : f.recibo("15", protocolo);
    };
    const ReciboHostil linhas[] = {
        {"a valid receipt", [=](F f) { return f.envelope(recibo(f, f.esperado)); }, true},
        {"the receipt of another batch", [](F f) { return f.envelope(f.recibo("16", "P77")); }, false, {}, true},
        {"a receipt inside the CDATA of an error message",
         [=](F f) { return f.envelope(f.recusa("Lote recusado <![CDATA[" + recibo(f, f.esperado) + "]]>")); }},
        {"a receipt in a comment of an error message",
         [=](F f) { return f.envelope(f.recusa("Lote recusado<!--" + recibo(f, f.esperado) + "-->")); }},
        {"a receipt in a processing instruction of an error message",
         [=](F f) { return f.envelope(f.recusa("Lote recusado<?r " + recibo(f, f.esperado) + "?>")); }},
        {"the receipt in another namespace",
         [=](F f) {
             const QByteArray proprio = recibo(f, f.esperado);
             return f.envelope(f.nameSpace.isEmpty()
                                   ? ComAtributos(proprio, " xmlns=\"" + QByteArray(kOutroNameSpace) + "\"")
                                   : QByteArray(proprio).replace(f.nameSpace, QByteArray(kOutroNameSpace)));
         },
         false},
        {"a second protocol in the receipt",
         [=](F f) { return f.envelope(recibo(f, f.esperado + "</" + f.protocolo + "><" + f.protocolo + ">P78")); }},
        {"an empty protocol", [=](F f) { return f.envelope(recibo(f, "")); }},
        {"a Latin-1 byte under a UTF-8 declaration",
         [=](F f) { return f.envelope(f.recusa("Lote recusado: @")).replace("@", "\xC9"); }, false, "coluna"},
        {"a SOAP 1.2 fault in UTF-16 with its byte-order mark", [](F) { return FalhaUtf16(); }, false,
         "Serviço indisponível"},
        {"a fault whose reason is in CDATA", [](F) { return FalhaEmCdata(); }, false,
         "Lote <15> fora do ar & em manutenção"},
    };
    for (const FamiliaDoRecibo& familia : FamiliasDoRecibo()) {
        for (const ReciboHostil& linha : linhas) {
            if (linha.soQuandoNomeia && !familia.nomeiaOLote)
                continue;
            SCOPED_TRACE(std::string(familia.nome) + ": " + linha.nome);
            UsarProvedor(familia.provedor, familia.arquivo());
            conf.Geral.ConfigSchemas.Validar = false;
            conf.Geral.ConsultaLoteAposEnvio = false;
            // As a component that sent no batch before.
            componente.WebServices.ConsLote.Protocolo.clear();
            componente.NotasFiscais.Clear();
            TNFSe& rps = componente.NotasFiscais.Add().NFSe;
            rps = test::RpsCompleto();
            rps.IdentificacaoRps.Numero = "101";
            if (familia.emSessao)
                AtendeEmSessao(linha.corpo(familia));
            else
                Atende(linha.corpo(familia));
            const std::string falha = Falha([&] { componente.Enviar("15", false); });
            const QString protocolo = componente.NotasFiscais[0].NFSe.Protocolo;
            if (linha.aceito) {
                EXPECT_EQ(falha, "");
                EXPECT_EQ(protocolo, familia.esperado);
                EXPECT_EQ(componente.WebServices.ConsLote.Protocolo, familia.esperado);
            } else {
                EXPECT_EQ(protocolo, "");
                EXPECT_NE(componente.WebServices.ConsLote.Protocolo, familia.esperado);
                EXPECT_NE(falha, "") << "a batch that was not taken must say why";
                if (!linha.naMensagem.isEmpty()) {
                    EXPECT_THAT(QString::fromStdString(falha).toLower().toStdString(),
                                HasSubstr(linha.naMensagem.toLower().toStdString()));
                }
            }
        }
    }
}

/// A family's answer to the cancellation of a note, through one provider of it.
struct FamiliaDoCancelamento {
    const char* nome;
    const char* provedor;
    std::function<QString()> arquivo;
    /// The answer that confirms the cancellation of note `numero`.
    std::function<QByteArray(const QByteArray& numero)> cancelamento;
    std::function<QByteArray(const QByteArray& texto)> recusa;
    std::function<QByteArray(const QByteArray&)> envelope;
    QByteArray nameSpace;
    /// The answer to the consult of the note that follows the cancellation.
    std::function<QByteArray()> depois;
    bool nomeiaANota = true; ///< the answer names the note that it cancelled
    /// The request goes as text, a document of its own, where the signature of its whole verifies.
    bool dadosComoTexto = false;
};

/// The namespace of WebISS's answers.
constexpr char kNameSpaceWebISS[] = "http://www.abrasf.org.br/nfse";

QByteArray CancelamentoABRASF(const QByteArray& numero)
{
    return "<CancelarNfseResposta xmlns=\"" + QByteArray(kNameSpaceWebISS) +
           "\"><Cancelamento><Confirmacao Id=\"C1\"><Pedido><InfPedidoCancelamento Id=\"P1\"><IdentificacaoNfse>"
           "<Numero>" +
           numero +
           "</Numero><Cnpj>11222333000181</Cnpj><InscricaoMunicipal>12345678</InscricaoMunicipal><CodigoMunicipio>"
           "3503208</CodigoMunicipio></IdentificacaoNfse><CodigoCancelamento>1</CodigoCancelamento>"
           "</InfPedidoCancelamento></Pedido><DataHoraCancelamento>2026-03-11T10:11:12</DataHoraCancelamento>"
           "</Confirmacao></Cancelamento></CancelarNfseResposta>";
}

QByteArray RecusaDoCancelamentoABRASF(const QByteArray& texto)
{
    return "<CancelarNfseResposta xmlns=\"" + QByteArray(kNameSpaceWebISS) + "\">" + MensagemABRASF("E79", texto) +
           "</CancelarNfseResposta>";
}

QByteArray CancelamentoDSF(const QByteArray& numero)
{
    return "<ns1:RetornoCancelamentoNFSe xmlns:ns1=\"" + QByteArray(kNameSpaceDSF) +
           "\"><Cabecalho><CodCidade>7107</CodCidade><Sucesso>true</Sucesso><CPFCNPJRemetente>11222333000181"
           "</CPFCNPJRemetente><Versao>1</Versao></Cabecalho><NotasCanceladas><Nota><InscricaoMunicipalPrestador>"
           "12345678</InscricaoMunicipalPrestador><NumeroNota>" +
           numero +
           "</NumeroNota><CodigoVerificacao>K7Q2</CodigoVerificacao><MotivoCancelamento>Emitida por engano"
           "</MotivoCancelamento></Nota></NotasCanceladas></ns1:RetornoCancelamentoNFSe>";
}

QByteArray RecusaDoCancelamentoDSF(const QByteArray& texto)
{
    return "<ns1:RetornoCancelamentoNFSe xmlns:ns1=\"" + QByteArray(kNameSpaceDSF) +
           "\"><Cabecalho><CodCidade>7107</CodCidade><Sucesso>false</Sucesso><CPFCNPJRemetente>11222333000181"
           "</CPFCNPJRemetente><Versao>1</Versao></Cabecalho><Erros><Erro><Codigo>1</Codigo><Descricao>" +
           texto + "</Descricao></Erro></Erros></ns1:RetornoCancelamentoNFSe>";
}

QByteArray CancelamentoSP(const QByteArray&)
{
    return "<p1:RetornoCancelamentoNFe xmlns:p1=\"" + QByteArray(kNameSpaceSP) +
           "\"><Cabecalho Versao=\"1\"><Sucesso>true</Sucesso></Cabecalho></p1:RetornoCancelamentoNFe>";
}

QByteArray RecusaDoCancelamentoSP(const QByteArray& texto)
{
    return "<p1:RetornoCancelamentoNFe xmlns:p1=\"" + QByteArray(kNameSpaceSP) +
           "\"><Cabecalho Versao=\"1\"><Sucesso>false</Sucesso></Cabecalho><Erro><Codigo>1</Codigo><Descricao>" +
           texto + "</Descricao></Erro></p1:RetornoCancelamentoNFe>";
}

TEST_F(RespostasHostis, ANoteIsCancelledOnlyByItsOwnConfirmation)
{
    const FamiliaDoCancelamento familias[] = {
        {"ABRASF 1 (WebISS)", "WebISS", ProvedorComCancelamento, CancelamentoABRASF, RecusaDoCancelamentoABRASF,
         EnvelopeDoModelo, kNameSpaceWebISS, [] { return EnvelopeDoModelo(RecusaABRASF("RPS não encontrado")); }, true,
         true},
        {"ISSDSF", "IssDSF", test::ProvedorISSDSF, CancelamentoDSF, RecusaDoCancelamentoDSF, EnvelopeDoModelo,
         kNameSpaceDSF, [] { return EnvelopeDoModelo(RecusaDoCancelamentoDSF("RPS não encontrado")); }},
        {"SP", "SP", [] { return ProvedorDeExemplo("SP"); }, CancelamentoSP, RecusaDoCancelamentoSP, EnvelopeSP,
         kNameSpaceSP,
         [] {
             return EnvelopeSP(RetornoConsultaSP(
                 NotaSP({.numero = "202600042"}).replace("<StatusNFe>N</StatusNFe>", "<StatusNFe>C</StatusNFe>")));
         },
         false},
    };
    using F = const FamiliaDoCancelamento&;
    const struct {
        const char* nome;
        std::function<QByteArray(F)> corpo;
        bool confirmado = false;
        QString naMensagem = {};
        bool soQuandoNomeia = false;
    } linhas[] = {
        {"a valid confirmation", [](F f) { return f.envelope(f.cancelamento("202600042")); }, true},
        {"the cancellation of another note", [](F f) { return f.envelope(f.cancelamento("77")); }, false, {}, true},
        {"a confirmation inside the CDATA of an error message",
         [](F f) { return f.envelope(f.recusa("Recusado <![CDATA[" + f.cancelamento("202600042") + "]]>")); }},
        {"a confirmation in a comment of an error message",
         [](F f) { return f.envelope(f.recusa("Recusado<!--" + f.cancelamento("202600042") + "-->")); }},
        {"a confirmation in a processing instruction of an error message",
         [](F f) { return f.envelope(f.recusa("Recusado<?c " + f.cancelamento("202600042") + "?>")); }},
        {"the confirmation in another namespace",
         [](F f) { return f.envelope(f.cancelamento("202600042").replace(f.nameSpace, QByteArray(kOutroNameSpace))); }},
        {"a Latin-1 byte under a UTF-8 declaration",
         [](F f) { return f.envelope(f.recusa("Recusado: @")).replace("@", "\xC9"); }, false, "coluna"},
        {"a SOAP 1.2 fault in UTF-16 with its byte-order mark", [](F) { return FalhaUtf16(); }, false,
         "Serviço indisponível"},
        {"a fault whose reason is in CDATA", [](F) { return FalhaEmCdata(); }, false,
         "Lote <15> fora do ar & em manutenção"},
    };
    for (const FamiliaDoCancelamento& familia : familias) {
        for (const auto& linha : linhas) {
            if (linha.soQuandoNomeia && !familia.nomeiaANota)
                continue;
            SCOPED_TRACE(std::string(familia.nome) + ": " + linha.nome);
            UsarProvedor(familia.provedor, familia.arquivo());
            conf.Geral.ConfigSchemas.Validar = false;
            if (familia.dadosComoTexto)
                conf.Geral.ConfigEnvelope.Cancelar.DadosStr = true;
            componente.WebServices.CancNfse.DataHora = {};
            componente.NotasFiscais.Clear();
            TNFSe& nota = componente.NotasFiscais.Add().NFSe;
            nota = test::RpsCompleto();
            nota.IdentificacaoRps.Numero = "101";
            nota.Numero = "202600042";
            // The consult of the note that follows a cancellation finds it cancelled, or nothing more.
            Atende(linha.corpo(familia), familia.depois());
            const std::string falha = Falha([&] { componente.CancelarNFSe("1", "202600042", "Emitida por engano"); });
            if (linha.confirmado) {
                EXPECT_TRUE(componente.WebServices.CancNfse.DataHora.isValid()) << falha;
            } else {
                EXPECT_FALSE(componente.WebServices.CancNfse.DataHora.isValid());
                EXPECT_NE(componente.NotasFiscais[0].NFSe.Cancelada, snSim);
                EXPECT_NE(falha, "") << "a cancellation that was not confirmed must say why";
                if (!linha.naMensagem.isEmpty()) {
                    EXPECT_THAT(QString::fromStdString(falha).toLower().toStdString(),
                                HasSubstr(linha.naMensagem.toLower().toStdString()));
                }
            }
        }
    }
}

namespace tipos {

/// A value of a family's note put in another's place, and what its published schema, or its layout where it has
/// none, makes of it: taken, and then read as `lido` says, or refused at `elemento`. `alemDoEsquema` marks what the
/// readers refuse though the schema's type takes it: a CNPJ's check digits, a municipality of the IBGE table and of its
/// group's state.
struct Caso {
    const char* familia;
    QByteArray de, para;
    const char* elemento = nullptr; ///< none where the value is taken
    std::function<bool(const TNFSe&)> lido = {};
    bool alemDoEsquema = false;
};

QByteArray Letras(int quantas)
{
    return QByteArray(quantas - 1, 'a') + "\xC3\xA7"; // the last one "ç", two bytes and one character
}

/// Every family, and Infisc's version 1.1 beside its 1.0.
std::vector<FamiliaHostil> Familias()
{
    std::vector<FamiliaHostil> familias = TodasAsFamilias();
    FamiliaHostil infisc11 =
        *std::ranges::find_if(familias, [](const FamiliaHostil& uma) { return QByteArray(uma.nome) == "Infisc"; });
    infisc11.nome = "Infisc 1.1";
    infisc11.provedor = "Infisc-v11";
    infisc11.nota = NotaInfisc11;
    familias.push_back(infisc11);
    // Governa's answer to the consult of an RPS, which is its note.
    FamiliaHostil governa =
        *std::ranges::find_if(familias, [](const FamiliaHostil& uma) { return QByteArray(uma.nome) == "Governa"; });
    governa.nome = "Governa, the consult of its RPS";
    governa.consulta = ConsultaHostil::PorRps;
    governa.nota = [](const CamposDaNota& c) {
        return "<RetornoConsultaRPS><NumNot>" + c.numero + "</NumNot><NumRps>" + c.rps + "</NumRps><Nfse><NumNot>" +
               c.numero + "</NumNot><NumRps>" + c.rps + "</NumRps><CodVer>" + c.codigo + "</CodVer><CNPJPr>" + c.cnpj +
               "</CNPJPr><VlrPIS>0,65</VlrPIS><VlrCofins>3,00</VlrCofins><VlrINSS>"
               "0,00</VlrINSS><VlrIR>1,50</VlrIR><DtemiNfse>2026-03-10</DtemiNfse><NomTmd>A &amp; B Ltda</NomTmd>"
               "<ItensNfse><ItemNfse><QdeSvc>2</QdeSvc><VlrUnt>75,00</VlrUnt><DesSvc>Troca de placa</DesSvc>"
               "</ItemNfse></ItensNfse></Nfse></RetornoConsultaRPS>";
    };
    governa.documento = [](const QByteArray& notas) { return notas; };
    familias.push_back(governa);
    // Agili's answer to the consult of an RPS, the note of its first layout.
    FamiliaHostil agili = familias.front();
    agili.nome = "Agili";
    agili.provedor = "Agili";
    agili.arquivo = [] { return ArquivoHostil({}); };
    agili.nota = [](const CamposDaNota& c) {
        return "<Nfse><Numero>" + c.numero + "</Numero><CodigoAutenticidade>" + c.codigo +
               "</CodigoAutenticidade><DataEmissao>2026-03-10T09:15:00</DataEmissao><IdentificacaoPrestador><CpfCnpj>"
               "<Cnpj>" +
               c.cnpj + "</Cnpj></CpfCnpj><InscricaoMunicipal>" + c.im +
               "</InscricaoMunicipal></IdentificacaoPrestador><ListaServico><DadosServico><Discriminacao>Troca de placa"
               "</Discriminacao><ItemLei116>1401</ItemLei116><Quantidade>1</Quantidade><ValorServico>150.00"
               "</ValorServico></DadosServico></ListaServico><InfDeclaracaoPrestacaoServico><Rps><IdentificacaoRps>"
               "<Numero>" +
               c.rps + "</Numero><Serie>" + c.serie +
               "</Serie><Tipo>-2</Tipo></IdentificacaoRps><DataEmissao>2026-03-09</DataEmissao></Rps>"
               "<OptanteSimplesNacional>0</OptanteSimplesNacional><ValorServicos>150.00</ValorServicos>"
               "<AliquotaISSQN>2.00</AliquotaISSQN><ValorISSQNCalculado>3.00</ValorISSQNCalculado><ValorLiquido>"
               "150.00</ValorLiquido></InfDeclaracaoPrestacaoServico></Nfse>";
    };
    agili.documento = [](const QByteArray& notas) {
        return "<ConsultarNfseRpsResposta>" + notas + "</ConsultarNfseRpsResposta>";
    };
    familias.push_back(agili);
    return familias;
}

const std::vector<Caso>& Casos()
{
    static constexpr char v1[] = "ABRASF 1 (Ginfes)", v2[] = "ABRASF 2 (Fiorilli)", sp[] = "SP", dsf[] = "ISSDSF",
                          infisc[] = "Infisc", infisc11[] = "Infisc 1.1", equiplano[] = "Equiplano", conam[] = "CONAM",
                          governa[] = "Governa, the consult of its RPS", agili[] = "Agili";
    const QByteArray valor = "<ValorServicos>150.00</ValorServicos>", servico = "<Discriminacao>Troca de placa";
    const QByteArray emissao = "<DataEmissao>2026-03-10T09:15:00", orgao = "<OrgaoGerador><CodigoMunicipio>3503208";
    const auto discriminacao = [](QString texto) {
        return [texto](const TNFSe& nota) { return nota.Servico.Discriminacao == texto; };
    };
    const auto servicos = [](double valor) {
        return [valor](const TNFSe& nota) { return nota.Servico.Valores.ValorServicos == Currency(valor); };
    };
    // The first item of a note that keeps its services as items, as `teste` finds it.
    const auto item = [](std::function<bool(const TItemServicoCollectionItem&)> teste) {
        return [teste](const TNFSe& nota) {
            return !nota.Servico.ItemServico.empty() && teste(nota.Servico.ItemServico[0]);
        };
    };
    const auto emitida = [](QDateTime momento) {
        return [momento](const TNFSe& nota) { return nota.DataEmissao == momento; };
    };
    static const std::vector<Caso> casos = {
        // tsValor: a decimal of 15 digits, 2 of them decimals, from 0 up.
        {v1, valor, "<ValorServicos>-250.00</ValorServicos>", "ValorServicos"},
        {v1, valor, "<ValorServicos>150.001</ValorServicos>", "ValorServicos"},
        {v1, valor, "<ValorServicos>1234567890123456</ValorServicos>", "ValorServicos"},
        {v1, valor, "<ValorServicos>9999999999999.99</ValorServicos>", nullptr, servicos(9999999999999.99)},
        {v1, valor, "<ValorServicos>0.00</ValorServicos>", nullptr, servicos(0)},
        {v2, valor, "<ValorServicos>-250.00</ValorServicos>", "ValorServicos"},
        {v2, valor, "<ValorServicos>100.00005</ValorServicos>", "ValorServicos"},
        {v2, valor, "<ValorServicos>150.10</ValorServicos>", nullptr, servicos(150.10)},
        {v2, "<ValorIss>3.00</ValorIss><Aliquota>", "<ValorIss>-3.00</ValorIss><Aliquota>", "ValorIss"},
        // tsDiscriminacao: 1 to 2,000 characters, blanks collapsed.
        {v1, servico, "<Discriminacao>", "Discriminacao"},
        {v1, servico, "<Discriminacao>   ", "Discriminacao"},
        {v1, servico, "<Discriminacao>" + Letras(2014) /* with "Troca de placa", 2,028 */, "Discriminacao"},
        {v1, "<Discriminacao>Troca de placa</Discriminacao>", "<Discriminacao>" + Letras(2000) + "</Discriminacao>",
         nullptr, discriminacao(QString(1999, 'a') + QString::fromUtf8("\xC3\xA7"))},
        {v1, servico, "<Discriminacao>Troca &amp; de placa", nullptr, discriminacao("Troca & de placa")},
        {v2, servico, "<Discriminacao><![CDATA[Troca <de>]]> placa", nullptr, discriminacao("Troca <de> placa")},
        {v2, servico, "<Discriminacao> ", "Discriminacao"},
        // xs:dateTime: an offset of -14:00 to +14:00, nothing after it; a real day.
        {v1, emissao, "<DataEmissao>2026-03-10T09:15:00+15:00", "DataEmissao"},
        {v1, emissao, "<DataEmissao>2026-03-10T09:15:00-03:00x", "DataEmissao"},
        {v1, emissao, "<DataEmissao>2026-02-29T09:15:00", "DataEmissao"},
        {v1, emissao, "<DataEmissao>2028-02-29T09:15:00", nullptr,
         emitida(QDateTime(QDate(2028, 2, 29), QTime(9, 15)))},
        {v1, emissao, "<DataEmissao>2026-03-10T09:15:00+12:00", nullptr,
         emitida(QDateTime(QDate(2026, 3, 10), QTime(9, 15), QTimeZone(12 * 3600)))},
        {v2, emissao, "<DataEmissao>2026-03-10T09:15:00+14:30", "DataEmissao"},
        // xs:date: a date alone.
        {sp, "<DataEmissaoRPS>2026-03-09", "<DataEmissaoRPS>2026-03-09T10:00:00", "DataEmissaoRPS"},
        // tsCnpj, with its check digits; tsCodigoMunicipioIbge, of the IBGE table and of the group's state.
        {v1, "<Cnpj>12345678000195", "<Cnpj>12345678000196", "Cnpj", {}, true},
        {v2, "<Cnpj>12345678000195", "<Cnpj>1234567800019", "Cnpj"},
        {v1, orgao, "<OrgaoGerador><CodigoMunicipio>3503209", "CodigoMunicipio", {}, true},
        {v1, orgao, "<OrgaoGerador><CodigoMunicipio>3304557", "CodigoMunicipio", {}, true},
        {v2, orgao, "<OrgaoGerador><CodigoMunicipio>3304557", "CodigoMunicipio", {}, true},
        // An element that the family's schemas give types of two kinds is held to either: tsCep as digits or as a
        // text of 8, tsCodigoVerificacao, tsUf, tsItemListaServico as their schemas' codes or texts.
        {v2, "<Cep>14800000</Cep>", "<Cep>-14800000</Cep>", "Cep"},
        {v2, "<Cep>14800000</Cep>", "<Cep>148000000</Cep>", "Cep"},
        {v2, "<CodigoVerificacao>QW12ER34<", "<CodigoVerificacao><", "CodigoVerificacao"},
        {v2, "<CodigoVerificacao>QW12ER34<", "<CodigoVerificacao>QW12ER34AB<", "CodigoVerificacao"},
        {v2, "<OrgaoGerador><CodigoMunicipio>3503208</CodigoMunicipio><Uf>SP",
         "<OrgaoGerador><CodigoMunicipio>3503208</CodigoMunicipio><Uf>", "Uf"},
        {v2, "<ItemListaServico>14.01<", "<ItemListaServico>-14.01<", "ItemListaServico"},
        {v2, "<ItemListaServico>14.01<", "<ItemListaServico>1401<", nullptr,
         [](const TNFSe& nota) { return nota.Servico.ItemListaServico == "14.01"; }},
        // SP's tpValor, tpDiscriminacao and moments.
        {sp, "<ValorServicos>150</ValorServicos>", "<ValorServicos>-250</ValorServicos>", "ValorServicos"},
        {sp, "<ValorServicos>150</ValorServicos>", "<ValorServicos>150.001</ValorServicos>", "ValorServicos"},
        {sp, "<ValorServicos>150</ValorServicos>", "<ValorServicos>150.50</ValorServicos>", nullptr, servicos(150.5)},
        {sp, servico, "<Discriminacao>", "Discriminacao"},
        {sp, "<DataEmissaoNFe>2026-03-10T09:15:00", "<DataEmissaoNFe>2026-03-10T09:15:00+15:00", "DataEmissaoNFe"},
        // ISSDSF's tpValor and moments.
        {dsf, "<ValorTotal>150</ValorTotal>", "<ValorTotal>-150</ValorTotal>", "ValorTotal"},
        {dsf, "<ValorTotal>150</ValorTotal>", "<ValorTotal>150.005</ValorTotal>", "ValorTotal"},
        {dsf, "<DataEmissaoRPS>2026-03-10T09:15:00", "<DataEmissaoRPS>2026-03-10T09:15:00+15:00", "DataEmissaoRPS"},
        // Infisc's TDec_1302 and texts.
        {infisc, "<vServ>150.00</vServ></serv>", "<vServ>-150.00</vServ></serv>", "vServ"},
        {infisc, "<vServ>150.00</vServ></serv>", "<vServ>150.001</vServ></serv>", "vServ"},
        {infisc, "<xServ>Troca de placa</xServ>", "<xServ> </xServ>", "xServ"},
        // The families without schemas, held to their layouts. Infisc 1.1: money of TDec_1302's kind, a real date,
        // the flag of its letters, texts of their sizes.
        {infisc11, "<vServ>150.00</vServ></serv>", "<vServ>-150.00</vServ></serv>", "vServ"},
        {infisc11, "<vServ>150.00</vServ></serv>", "<vServ>150.001</vServ></serv>", "vServ"},
        {infisc11, "<dEmi>2026-03-10", "<dEmi>2026-02-29", "dEmi"},
        {infisc11, "<hEmi>09:15", "<hEmi>24:15", "hEmi"},
        {infisc11, "<cancelada>N<", "<cancelada>X<", "cancelada"},
        {infisc11, "<xServ>Troca de placa</xServ>", "<xServ> </xServ>", "xServ"},
        {infisc11, "<xServ>Troca de placa</xServ>", "<xServ>" + Letras(121) + "</xServ>", "xServ"},
        {infisc11, "<dEmi>2026-03-10", "<dEmi>2028-02-29", nullptr,
         emitida(QDateTime(QDate(2028, 2, 29), QTime(9, 15)))},
        {infisc11, "<vServ>150.00</vServ></serv>", "<vServ>9999999999999.99</vServ></serv>", nullptr,
         item([](const TItemServicoCollectionItem& i) { return i.ValorServicos == Currency(9999999999999.99); })},
        // Agili: decimals with a point, no sign; a real date; codes of its first layout's lists.
        {agili, "<ValorServicos>150.00<", "<ValorServicos>-150.00<", "ValorServicos"},
        {agili, "<ValorServicos>150.00<", "<ValorServicos>150,00<", "ValorServicos"},
        {agili, "<ValorServico>150.00<", "<ValorServico>150.001<", "ValorServico"},
        {agili, "<DataEmissao>2026-03-09<", "<DataEmissao>2026-02-29<", "DataEmissao"},
        {agili, "<Tipo>-2<", "<Tipo>1<", "Tipo"},
        {agili, "<Quantidade>1<", "<Quantidade>1.0000001<", "Quantidade"},
        {agili, "<ValorServicos>150.00<", "<ValorServicos>9999999999999.99<", nullptr, servicos(9999999999999.99)},
        {agili, "<Discriminacao>Troca de placa<", "<Discriminacao>Troca &amp; placa<", nullptr,
         item([](const TItemServicoCollectionItem& i) { return i.Descricao == "Troca & placa"; })},
        // Governa: money with a comma, two decimals, no sign; a date of the calendar.
        {governa, "<VlrUnt>75,00<", "<VlrUnt>75.00<", "VlrUnt"},
        {governa, "<VlrUnt>75,00<", "<VlrUnt>-75,00<", "VlrUnt"},
        {governa, "<VlrUnt>75,00<", "<VlrUnt>75,001<", "VlrUnt"},
        {governa, "<VlrPIS>0,65<", "<VlrPIS>-0,65<", "VlrPIS"},
        {governa, "<DtemiNfse>2026-03-10", "<DtemiNfse>2026-02-29", "DtemiNfse"},
        {governa, "<VlrUnt>75,00<", "<VlrUnt>&#55;5,00<", nullptr, servicos(150)},
        {governa, "<DtemiNfse>2026-03-10", "<DtemiNfse>2028-02-29", nullptr, emitida(QDate(2028, 2, 29).startOfDay())},
        // Equiplano: a moment of a real day, yyyy-mm-ddThh:mm:ss; the RPS number a whole number.
        {equiplano, "<dtEmissaoNfs>2026-03-10T09:15:00", "<dtEmissaoNfs>2026-02-29T09:15:00", "dtEmissaoNfs"},
        {equiplano, "<dtEmissaoNfs>2026-03-10T09:15:00", "<dtEmissaoNfs>10/03/2026 09:15", "dtEmissaoNfs"},
        {equiplano, "<nrRps>101<", "<nrRps>0101<", "nrRps"},
        {equiplano, "<dtEmissaoNfs>2026-03-10T09:15:00", "<dtEmissaoNfs>2028-02-29T09:15:00", nullptr,
         emitida(QDateTime(QDate(2028, 2, 29), QTime(9, 15)))},
        // CONAM: money with a point or a comma, no sign, two decimals; dates day first, of the calendar.
        {conam, "<VlNFS>150.00</VlNFS>", "<VlNFS>-150.00</VlNFS>", "VlNFS"},
        {conam, "<VlNFS>150.00</VlNFS>", "<VlNFS>150.001</VlNFS>", "VlNFS"},
        {conam, "<VlNFS>150.00</VlNFS>", "<VlNFS>150,00</VlNFS>", nullptr, servicos(150)},
        {conam, "<DtEmiNf>10/03/2026", "<DtEmiNf>29/02/2026", "DtEmiNf"},
        {conam, "<DtEmiNf>10/03/2026", "<DtEmiNf>29/02/2028", nullptr, emitida(QDate(2028, 2, 29).startOfDay())},
        {conam, "<RazSocTom>A &amp; B Ltda", "<RazSocTom>" + Letras(61), "RazSocTom"},
        {conam, "<RazSocTom>A &amp; B Ltda</RazSocTom>", "<RazSocTom>" + Letras(60) + "</RazSocTom>", nullptr,
         [](const TNFSe& nota) {
             return nota.Tomador.RazaoSocial == QString(59, 'a') + QString::fromUtf8("\xC3\xA7");
         }},
        {conam, "<DiscrSrv>Troca de placa", "<DiscrSrv><![CDATA[Troca <de>]]> placa", nullptr,
         discriminacao("Troca <de> placa")},
    };
    return casos;
}

/// The published schema that judges the family's answer, where one here holds it whole.
QString EsquemaDaResposta(const QByteArray& familia)
{
    if (familia == "ABRASF 2 (Fiorilli)")
        return DadoCompartilhado("schemas/nfse/FIORILLI/nfse_v201.xsd");
    if (familia == "SP")
        return DadoCompartilhado("schemas/nfse/PAULISTANA/RetornoConsulta_v01.xsd");
    if (familia == "ISSDSF")
        return DadoCompartilhado("schemas/nfse/DSF/RetornoConsultaLote.xsd");
    return {};
}

} // namespace tipos

// Every family's note is held to the types that its published schema gives its elements, or its layout where it has
// none, by its readers alone: a value that the type refuses is refused at its element, naming its line and column,
// and confirms and keeps nothing, and so is one that the readers refuse beyond the schema; each valid edge is read
// with its value.
TEST_F(RespostasHostis, EveryValueOfANoteIsHeldToItsFamilysTypeWithOrWithoutTheSchemas)
{
    const std::vector<FamiliaHostil> familias = tipos::Familias();
    for (const tipos::Caso& caso : tipos::Casos()) {
        const auto familia = std::ranges::find_if(
            familias, [&](const FamiliaHostil& uma) { return QByteArray(uma.nome) == caso.familia; });
        ASSERT_NE(familia, familias.end()) << caso.familia;
        SCOPED_TRACE(std::string(caso.familia) + ": " + caso.para.left(120).toStdString());
        const QByteArray nota = familia->nota({.serie = familia->serie});
        ASSERT_TRUE(nota.contains(caso.de)) << "the row's value is not in the family's note";
        const QByteArray documento = familia->documento(QByteArray(nota).replace(caso.de, caso.para));
        // With the schemas (where they are here), the schema's verdict is the row's.
        if (const QString esquema = tipos::EsquemaDaResposta(caso.familia); !esquema.isEmpty()) {
            EXPECT_EQ(bool(XmllintAceita(documento, esquema)), !caso.elemento || caso.alemDoEsquema)
                << "the row does not say what the schema says";
        }
        Prepara(*familia);
        ApagaNotasSalvas();
        Atende(familia->envelope(documento));
        const std::string falha = Consulta(*familia);
        const auto confirmada =
            std::ranges::find_if(componente.NotasFiscais, [](const NotaFiscal& uma) { return uma.Confirmada; });
        if (!caso.elemento) {
            EXPECT_EQ(falha, "");
            ASSERT_NE(confirmada, componente.NotasFiscais.end());
            // The note as the provider gave it, kept beside its RPS.
            const test::Lido lido = test::Ler(confirmada->XMLNFSe, StrToProvedor(familia->provedor));
            EXPECT_TRUE(caso.lido(lido.nota)) << "the value was not read as written";
            continue;
        }
        EXPECT_EQ(confirmada, componente.NotasFiscais.end());
        EXPECT_EQ(NotasSalvas(), QStringList());
        EXPECT_THAT(falha, HasSubstr(std::string("<") + caso.elemento + ">"));
        EXPECT_THAT(falha, HasSubstr("linha"));
        EXPECT_THAT(falha, HasSubstr("coluna"));
    }
}

} // namespace
} // namespace velvora::nfse

namespace velvora::nfse {
namespace {

// A list of several notes is held as a whole: a value out of its type in any note of it, the first or a later one,
// confirms none of them, keeps no file and names that note's element at its place.
TEST_F(RespostasHostis, AValueOutOfItsTypeInAnyNoteOfAListConfirmsNoneOfThem)
{
    const std::vector<FamiliaHostil> familias = TodasAsFamilias();
    const QByteArray valor = "<ValorServicos>150.00</ValorServicos>";
    for (const char* nome : {"ABRASF 1 (Ginfes), the batch's notes", "Infisc"}) {
        const auto familia =
            std::ranges::find_if(familias, [&](const FamiliaHostil& uma) { return QByteArray(uma.nome) == nome; });
        ASSERT_NE(familia, familias.end()) << nome;
        SCOPED_TRACE(nome);
        const QByteArray primeira = familia->nota({.serie = familia->serie});
        const QByteArray segunda =
            familia->nota({.numero = "902", .codigo = "QW12ER35", .rps = "102", .serie = familia->serie});
        const QByteArray campo = QByteArray(nome) == "Infisc" ? "<vServ>150.00</vServ>" : valor;
        const QByteArray hostil = QByteArray(campo).replace("150.00", "-150.00");
        ASSERT_TRUE(segunda.contains(campo));
        const struct {
            const char* caso;
            QByteArray notas;
            const char* elemento;
        } casos[] = {
            {"the second note's value with a sign", primeira + QByteArray(segunda).replace(campo, hostil),
             QByteArray(nome) == "Infisc" ? "vServ" : "ValorServicos"},
            {"the first note's value with a sign", QByteArray(primeira).replace(campo, hostil) + segunda,
             QByteArray(nome) == "Infisc" ? "vServ" : "ValorServicos"},
            {"the second note's number of a sign", primeira + QByteArray(segunda).replace(">902<", ">-902<"),
             familia->numero},
        };
        for (const auto& caso : casos) {
            SCOPED_TRACE(caso.caso);
            Prepara(*familia);
            ApagaNotasSalvas();
            Atende(familia->envelope(familia->documento(caso.notas)));
            const std::string falha = Consulta(*familia);
            EXPECT_EQ(
                std::ranges::count_if(componente.NotasFiscais, [](const NotaFiscal& uma) { return uma.Confirmada; }),
                0);
            EXPECT_EQ(NotasSalvas(), QStringList());
            EXPECT_THAT(falha, HasSubstr(std::string("<") + caso.elemento + ">"));
            EXPECT_THAT(falha, testing::ContainsRegex("linha [0-9]+, coluna [0-9]+"));
        }
    }
}

} // namespace
} // namespace velvora::nfse
