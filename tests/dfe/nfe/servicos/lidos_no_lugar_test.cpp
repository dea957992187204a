// Answers whose fields are not where the layout has them, one at a time: a field given twice, a group missing, a
// code out of its table, an element of another namespace. Each is refused naming its place, and nothing is stored.
#include "sefaz.h"

#include "dfe/nfe/mensagens/evento.h"
#include "dfe/nfe/proc_nfe.h"

namespace velvora::nfe {
namespace {

using namespace test;

// The 44 digits follow the access key's layout: state 35, year and month 2403, issuer
// 11444777000161, model 55, series 001, number 000000001, emission type 1, code 00000001 and check
// digit 0. The samples below repeat the same issuer and month in their own elements, so a new key
// means changing those too.
constexpr const char* kChave = "35240311444777000161550010000000011000000010";

/// Where the schemas of the processed notes and events take any content, so that what refuses a document is the
/// reading alone.
struct LidosNoLugar : TesteComSefaz {
    // The distribution test counts its files exactly, three documents giving three files, so the
    // general saving is turned off before any test body runs.
    LidosNoLugar() { conf.Geral.Salvar = false; }

    void SetUp() override
    {
        TesteComSefaz::SetUp();
        // The base's SetUp comes first because the schema path is both read and replaced here: the
        // folder in use is the argument, and the one returned takes its place for the whole test.
        conf.Arquivos.PathSchemas = SchemasQueTomamOsProcessados(conf.Arquivos.PathSchemas, schemas_);
    }

    // QTemporaryDir deletes its folder when destroyed. As a member it lasts as long as the
    // fixture; a local in SetUp would be gone before the test body ran.
    QTemporaryDir schemas_;
};

/// Replaces the first `de` of the text.
QByteArray Trocar(QByteArray texto, const QByteArray& de, const QByteArray& para)
{
    const qsizetype onde = texto.indexOf(de);
    // The function returns a value, so a fatal ASSERT cannot be used here. A text that is not
    // found marks the test as failed, and the document then goes on unchanged instead of being cut
    // at position -1.
    EXPECT_GE(onde, 0) << de.toStdString();
    // Just the first occurrence changes, which decides where a case strikes. In ProcEvento() the
    // first <tpEvento> is the event's own and not its registration's, while <nProt> is found in
    // the registration alone, since the event has none.
    return onde < 0 ? texto : texto.replace(onde, de.size(), para);
}

// The smallest note that the cases need, on one line without blanks: they find their targets by
// literal text such as "<det " or "</prod>", and the last test looks for these very bytes in the
// joined document. It declares its own namespace, so it also stands alone as a file or as a packed
// NFeZip.
QByteArray Nota()
{
    return R"(<NFe xmlns="http://www.portalfiscal.inf.br/nfe"><infNFe versao="4.00" Id="NFe)" + QByteArray(kChave) +
           R"("><ide><tpNF>1</tpNF><dhEmi>2024-03-15T10:00:00-03:00</dhEmi></ide><emit><CNPJ>11444777000161</CNPJ>)"
           "<xNome>Fornecedor</xNome></emit><det nItem=\"1\"><prod><xProd>Um</xProd></prod></det>"
           "<total><ICMSTot><vNF>12.30</vNF></ICMSTot></total><transp><modFrete>9</modFrete></transp></infNFe></NFe>";
}

// The protocol is made with status 100, and a case relies on it: it looks for <cStat>100</cStat>
// to put a second status before it.
QByteArray NfeProc()
{
    return R"(<nfeProc versao="4.00" xmlns="http://www.portalfiscal.inf.br/nfe">)" + Nota() + ProtNFe(kChave, 100) +
           "</nfeProc>";
}

QByteArray Resumo()
{
    // The columns in the refusals are counted from this text, starting at 1. The root tag takes 65
    // characters, chNFe 59, CNPJ 27, xNome 25, IE 21, dhEmi 40 and tpNF 14, 251 in all, so <vNF>
    // opens at column 252. With <vNF>1</vNF>, 12 characters, put before it, the repeated one opens
    // at 264. Any change of length before <vNF> moves both numbers.
    return R"(<resNFe xmlns="http://www.portalfiscal.inf.br/nfe" versao="1.01">)" + Tag("chNFe", kChave) +
           "<CNPJ>11444777000161</CNPJ><xNome>Fornecedor</xNome><IE>110042490114</IE>"
           "<dhEmi>2024-03-15T10:30:00-03:00</dhEmi><tpNF>1</tpNF><vNF>7.50</vNF>"
           "<dhRecbto>2024-03-15T10:31:00-03:00</dhRecbto><nProt>135240000000001</nProt><cSitNFe>1</cSitNFe></resNFe>";
}

// The protocol is written with the same Tag call that a case uses to cut it out, so the two stay
// equal if the constant changes.
QByteArray ResumoDeEvento()
{
    return R"(<resEvento xmlns="http://www.portalfiscal.inf.br/nfe" versao="1.01">)"
           "<cOrgao>35</cOrgao><CNPJ>11444777000161</CNPJ>" +
           Tag("chNFe", kChave) +
           "<dhEvento>2024-03-15T10:30:00-03:00</dhEvento><tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento>"
           "<xEvento>Cancelamento</xEvento><dhRecbto>2024-03-15T10:31:00-03:00</dhRecbto>" +
           Tag("nProt", kProtocoloDoEvento) + "</resEvento>";
}

// The type goes into three places at once, the Id, <tpEvento> and the registration, so that an
// event of another type still agrees with itself. The description stays "Cancelamento" whatever
// the type.
QByteArray ProcEvento(const QByteArray& tipo = "110111")
{
    // The Id is "ID", the six digits of the type, the 44 of the key and the sequence 01, which
    // matches the <nSeqEvento> of 1 further on.
    return R"(<procEventoNFe xmlns="http://www.portalfiscal.inf.br/nfe" versao="1.00"><evento versao="1.00">)"
           R"(<infEvento Id="ID)" +
           tipo + kChave + R"(01"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>11444777000161</CNPJ>)" +
           Tag("chNFe", kChave) + "<tpEvento>" + tipo +
           "</tpEvento><nSeqEvento>1</nSeqEvento><detEvento versao=\"1.00\"><descEvento>Cancelamento</descEvento>"
           "</detEvento></infEvento></evento>" +
           RetEvento(kChave, 135, QString::fromUtf8(tipo)) + "</procEventoNFe>";
}

QByteArray DocZip(const QByteArray& schema, const QByteArray& documento)
{
    // The qualification is needed: the two-argument DocZip declared here hides the one brought in
    // by the using directive. Every document gets the NSU 7, within the 8 that Distribuicao gives
    // as the last one, and a case finds that number literally to remove the attribute.
    return test::DocZip("000000000000007", schema, documento);
}

QByteArray Distribuicao(const QByteArray& documentos)
{
    return Retorno("retDistDFeInt", 138,
                   "<ultNSU>000000000000008</ultNSU><maxNSU>000000000000009</maxNSU><loteDistDFeInt>" + documentos +
                       "</loteDistDFeInt>");
}

TEST_F(LidosNoLugar, ADistributedDocumentIsReadAtItsPlaceOrRefusedThereWithNothingStored)
{
    // This valid summary goes before the faulty document in each refused answer. Were documents
    // stored one by one as they are read, this one would already be on disk when the second is
    // refused, and the file list would show it.
    const QByteArray valido = DocZip("resNFe_v1.01.xsd", Resumo());
    // The summary under a prefix is made by three replacements in order. "</vNF>" becomes
    // "<#/y:vNF>", then "<y:#/y:vNF>", and at last "</y:vNF>", while "<vNF>" simply becomes
    // "<y:vNF>". The "#" keeps the closing tags apart while every "<" is being prefixed.
    const struct {
        const char* caso;
        QByteArray documentos;
        // A fragment that the message must contain, not the whole of it. Lines and columns are
        // those of the unpacked document, not of the answer that carries it.
        const char* recusa;
    } casos[] = {
        {"a summary's total twice", DocZip("resNFe_v1.01.xsd", Trocar(Resumo(), "<vNF>", "<vNF>1</vNF><vNF>")),
         "linha 1, coluna 264, o elemento <vNF> aparece outra vez em <resNFe>"},
        {"a summary's element of another namespace",
         DocZip("resNFe_v1.01.xsd", Trocar(Resumo(), "<vNF>7.50</vNF>", R"(<x:vNF xmlns:x="urn:x">7.50</x:vNF>)")),
         R"(na linha 1, coluna 252, o elemento <vNF> é do namespace "urn:x", e não do namespace)"},
        {"a summary under a prefix of another namespace",
         DocZip("resNFe_v1.01.xsd", Resumo()
                                        .replace("</", "<#/y:")
                                        .replace("<", "<y:")
                                        .replace("<y:#", "<")
                                        .replace("xmlns=\"http://www.portalfiscal.inf.br/nfe\"", "xmlns:y=\"urn:y\"")),
         R"(é do namespace "urn:y")"},
        {"a summary's type out of its table", DocZip("resNFe_v1.01.xsd", Trocar(Resumo(), "<tpNF>1", "<tpNF>7")),
         "o elemento <tpNF> não tem um valor do seu tipo: \"7\""},
        // A value not of its kind, in the summary or in the note, is refused at its element.
        {"a summary's total that is text", DocZip("resNFe_v1.01.xsd", Trocar(Resumo(), "<vNF>7.50", "<vNF>abc")),
         "linha 1, coluna 252, o elemento <vNF> não tem um valor do seu tipo: \"abc\""},
        {"a summary's total with a comma", DocZip("resNFe_v1.01.xsd", Trocar(Resumo(), "<vNF>7.50", "<vNF>7,50")),
         "linha 1, coluna 252, o elemento <vNF> não tem um valor do seu tipo: \"7,50\""},
        {"a summary's total empty", DocZip("resNFe_v1.01.xsd", Trocar(Resumo(), "<vNF>7.50", "<vNF>")),
         "o elemento <resNFe> não tem <vNF>, que o seu schema exige"},
        {"a note's total with an exponent", DocZip("procNFe_v4.00.xsd", Trocar(NfeProc(), "<vNF>12.30", "<vNF>1.23E1")),
         "o elemento <vNF> não tem um valor do seu tipo: \"1.23E1\""},
        {"an event under a summary's schema", DocZip("resNFe_v1.01.xsd", ProcEvento()),
         "é um <procEventoNFe>, e não um <resNFe> como diz o seu schema"},
        {"a note whose only total is inside an item",
         DocZip("procNFe_v4.00.xsd", Trocar(Trocar(NfeProc(), "<total><ICMSTot><vNF>12.30</vNF></ICMSTot></total>", ""),
                                            "</prod>", "</prod><total><ICMSTot><vNF>99999.99</vNF></ICMSTot></total>")),
         "não tem o grupo obrigatório total em <infNFe>, que começa na linha 1, coluna"},
        {"a note with a second issuer",
         DocZip("procNFe_v4.00.xsd", Trocar(NfeProc(), "<det ", "<emit><xNome>Falso</xNome></emit><det ")),
         "o elemento <emit> aparece outra vez em <infNFe>"},
        {"a note whose key is written ID=", DocZip("procNFe_v4.00.xsd", Trocar(NfeProc(), " Id=\"NFe", " ID=\"NFe")),
         "Não encontrei o atributo: Id em <infNFe>, que começa na linha 1, coluna"},
        {"a note whose key is a digit short",
         DocZip("procNFe_v4.00.xsd",
                Trocar(NfeProc(), "Id=\"NFe" + QByteArray(kChave), "Id=\"NFe" + QByteArray(kChave).chopped(1))),
         "o atributo Id do elemento <infNFe> não tem um valor do seu tipo"},
        {"a protocol with its status twice",
         DocZip("procNFe_v4.00.xsd", Trocar(NfeProc(), "<cStat>100</cStat>", "<cStat>110</cStat><cStat>100</cStat>")),
         "o elemento <cStat> aparece outra vez em <infProt>"},
        {"an event with its type twice",
         DocZip("procEventoNFe_v1.00.xsd",
                Trocar(ProcEvento(), "<nSeqEvento>", "<tpEvento>110110</tpEvento><nSeqEvento>")),
         "o elemento <tpEvento> aparece outra vez em <infEvento>"},
        {"an event without its registration",
         DocZip("procEventoNFe_v1.00.xsd", Trocar(ProcEvento(), RetEvento(kChave, 135, "110111"), "")),
         "não tem o grupo obrigatório retEvento em <procEventoNFe>"},
        {"an event's registration with its protocol twice",
         DocZip("procEventoNFe_v1.00.xsd", Trocar(ProcEvento(), "<nProt>", "<nProt>1</nProt><nProt>")),
         "o elemento <nProt> aparece outra vez em <infEvento>"},
        // What the published schemas require of a summary and of the answer's documents.
        {"a summary without its issuer",
         DocZip("resNFe_v1.01.xsd", Trocar(Resumo(), "<CNPJ>11444777000161</CNPJ>", "")),
         "na linha 1, coluna 1, o elemento <resNFe> não tem <CNPJ> nem <CPF>"},
        {"a summary without its version", DocZip("resNFe_v1.01.xsd", Trocar(Resumo(), R"( versao="1.01")", "")),
         "não tem o atributo versao"},
        {"a summary of an event without its protocol",
         DocZip("resEvento_v1.01.xsd", Trocar(ResumoDeEvento(), Tag("nProt", kProtocoloDoEvento), "")),
         "na linha 1, coluna 1, o elemento <resEvento> não tem <nProt>"},
        {"a summary of no namespace",
         DocZip("resNFe_v1.01.xsd", Trocar(Resumo(), R"( xmlns="http://www.portalfiscal.inf.br/nfe")", "")),
         "na linha 1, coluna 1, o elemento <resNFe> não é de namespace algum"},
        {"a docZip without its NSU",
         Trocar(DocZip("resNFe_v1.01.xsd", Resumo()), R"(NSU="000000000000007")", R"(NSUX="7")"),
         "o elemento <docZip> não tem o atributo NSU"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Taken anew for each case, so that a file left by one case is reported in that case alone
        // and not again in those after it.
        const QStringList antes = Arquivos();
        Responder("nfeDistDFeInteresseResult", Distribuicao(valido + caso.documentos));
        EXPECT_THAT(MensagemLancada([&] { componente.DistribuicaoDFePorUltNSU(35, kCnpjDoEmitente, "0"); }),
                    Contem(caso.recusa));
        EXPECT_EQ(Arquivos(), antes);
        // The answer did carry 000000000000008, in front of the documents. It must not stay in the
        // component after a refusal, or a caller could go on from a number whose documents were
        // never kept.
        EXPECT_TRUE(servicos.DistribuicaoDFe.retDistDFeInt.ultNSU.isEmpty());
    }

    // Without its numbers, the next request would ask from the start again.
    {
        const QStringList antes = Arquivos();
        Responder("nfeDistDFeInteresseResult", Trocar(Distribuicao(valido), "<ultNSU>000000000000008</ultNSU>", ""));
        EXPECT_THAT(MensagemLancada([&] { componente.DistribuicaoDFePorUltNSU(35, kCnpjDoEmitente, "0"); }),
                    Contem("o elemento <retDistDFeInt> não tem <ultNSU>, que o seu schema exige"));
        EXPECT_EQ(Arquivos(), antes);
    }

    // Valid, the same documents are read and stored; an event of a type not built here is kept as it came.
    Responder("nfeDistDFeInteresseResult", Distribuicao(valido + DocZip("procNFe_v4.00.xsd", NfeProc()) +
                                                        DocZip("procEventoNFe_v1.00.xsd", ProcEvento("110180"))));
    ASSERT_TRUE(componente.DistribuicaoDFePorUltNSU(35, kCnpjDoEmitente, "0"));
    const TRetDistDFeInt& retorno = servicos.DistribuicaoDFe.retDistDFeInt;
    EXPECT_EQ(retorno.ultNSU, "000000000000008");
    // Fatal on purpose: the lines below index the list, and a shorter one would be read out of its
    // bounds.
    ASSERT_EQ(retorno.docZip.size(), 3U);
    EXPECT_EQ(retorno.docZip[0].resNFe.vNF, Currency(7.5));
    // A whole note fills the same resNFe fields as a summary does: the key from the Id without its
    // "NFe", the total from ICMSTot and the name from <emit>.
    EXPECT_EQ(std::tuple(retorno.docZip[1].resNFe.chNFe, retorno.docZip[1].resNFe.vNF, retorno.docZip[1].resNFe.xNome),
              std::tuple(QString(kChave), Currency(12.3), QString("Fornecedor")));
    EXPECT_EQ(retorno.docZip[2].procEvento.TipoEvento(), "110180");
    // The text kept is the XML declaration followed by the document's own bytes, so nothing of an
    // event that is not understood gets lost or rewritten.
    EXPECT_EQ(retorno.docZip[2].XML, kDeclaracaoUtf8 + ProcEvento("110180"));
    EXPECT_EQ(Arquivos().size(), 3);
}

TEST_F(LidosNoLugar, ADownloadedNoteIsReadAtItsPlaceOrRefusedThereWithNothingStored)
{
    conf.Arquivos.Salvar = false;
    componente.DownloadNFe.Download.CNPJ = kCnpjDoEmitente;
    componente.DownloadNFe.Download.Chaves = QStringList{kChave};
    // Wraps one note's content in an answer of status 139 whose <retNFe> has status 140. As the
    // two differ, a case that replaces <cStat>140</cStat> strikes inside <retNFe> and not at the
    // answer's own status.
    const auto baixada = [](const QByteArray& conteudo) {
        return Retorno("retDownloadNFe", 139,
                       "<retNFe>" + Tag("chNFe", kChave) + "<cStat>140</cStat>" + conteudo + "</retNFe>");
    };
    const struct {
        const char* caso;
        QByteArray resposta;
        const char* recusa;
    } casos[] = {
        {"a note with a second identification",
         baixada(Tag("procNFeZip", Compactado(Trocar(NfeProc(), "<emit>", "<ide><tpNF>0</tpNF></ide><emit>")))),
         "o elemento <ide> aparece outra vez em <infNFe>"},
        {"a note without its items",
         baixada(Tag("procNFeZip",
                     Compactado(Trocar(NfeProc(), "<det nItem=\"1\"><prod><xProd>Um</xProd></prod></det>", "")))),
         "não tem o grupo obrigatório det em <infNFe>"},
        {"a protocol packed apart that is none",
         baixada("<procNFeGrupoZip>" + Tag("NFeZip", Compactado(Nota())) +
                 Tag("protNFeZip", Compactado("<retNFe><protNFe/></retNFe>")) + "</procNFeGrupoZip>"),
         "não é um elemento <protNFe>"},
        {"a status twice", Trocar(baixada({}), "<cStat>140</cStat>", "<cStat>140</cStat><cStat>632</cStat>"),
         "o elemento <cStat> aparece outra vez em <retNFe>"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        Responder("nfeDownloadNFResult", caso.resposta);
        EXPECT_THAT(MensagemLancada([&] { componente.Download(); }), Contem(caso.recusa));
        // The valid download comes after all the refusals, so the folder is expected to be empty
        // here, not merely unchanged.
        EXPECT_TRUE(Arquivos().isEmpty());
    }
    Responder("nfeDownloadNFResult", baixada(Tag("procNFeZip", Compactado(NfeProc()))));
    ASSERT_TRUE(componente.Download());
    EXPECT_EQ(servicos.DownloadNFe.retDownloadNFe.retNFe.at(0).dhEmi.date(), QDate(2024, 3, 15));
}

TEST_F(LidosNoLugar, AConsultationIsReadAtItsPlaceOrRefusedThereLeavingTheNoteAsItWas)
{
    // A reference and not a copy: the checks after each refusal look at the component's own note,
    // as Consultar() left it.
    NotaFiscal& nota = Autorizada();
    const QString chave = nota.NumID();
    const QByteArray arquivo = Salvo(chave + "-nfe.xml");
    // The protocol carries the digest of this very note, so that nothing but the change made by a
    // case gives cause for a refusal.
    const QByteArray protocolo = ProtNFe(chave, 100, nota.NFe.signature.DigestValue);
    const auto consulta = [&](int cStat, const QByteArray& resto) {
        return Retorno("retConsSitNFe", cStat, Tag("chNFe", chave) + resto);
    };
    // The sample is made for kChave, but the note consulted has its own key. QByteArray's replace
    // changes every occurrence, so the Id, <chNFe> and the registration all move to the new key
    // together.
    const QByteArray evento = ProcEvento().replace(kChave, chave.toUtf8());
    const struct {
        const char* caso;
        QByteArray resposta;
        const char* recusa;
    } casos[] = {
        {"a status twice", Trocar(consulta(101, protocolo), "<xMotivo>", "<cStat>100</cStat><xMotivo>"),
         "o elemento <cStat> aparece outra vez em <retConsSitNFe>"},
        {"a protocol number twice", consulta(100, Trocar(protocolo, "<nProt>", "<nProt>1</nProt><nProt>")),
         "o elemento <nProt> aparece outra vez em <infProt>"},
        {"a protocol without infProt", consulta(100, "<protNFe versao=\"4.00\"></protNFe>"),
         "não tem o grupo obrigatório infProt em <protNFe>"},
        {"an event without its registration",
         consulta(101, protocolo + Trocar(evento, RetEvento(chave, 135, "110111"), "")),
         "não tem o grupo obrigatório retEvento em <procEventoNFe>"},
        {"an environment out of its table", consulta(100, protocolo).replace("<tpAmb>2</tpAmb>", "<tpAmb>5</tpAmb>"),
         "o elemento <tpAmb> não tem um valor do seu tipo: \"5\""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        Responder("nfeConsultaNF2Result", caso.resposta);
        EXPECT_THAT(MensagemLancada([&] { componente.Consultar(); }), Contem(caso.recusa));
        EXPECT_EQ(Salvo(chave + "-nfe.xml"), arquivo);
        // The first case answers with status 101 and still the note must keep 100: a refused
        // answer changes neither the note in memory nor its file.
        EXPECT_EQ(nota.NFe.procNFe.cStat, 100);
    }

    // An event of a type not built here is kept as it came, and the cancellation after it is read.
    Responder("nfeConsultaNF2Result",
              consulta(101, protocolo + ProcEvento("110180").replace(kChave, chave.toUtf8()) + evento));
    ASSERT_TRUE(componente.Consultar());
    // The answer holds two protocols, the note's and the cancellation's. The one reported is the
    // cancellation's, though an event that is not understood stands before it.
    EXPECT_EQ(servicos.Consulta.Protocolo, kProtocoloDoEvento);
    ASSERT_EQ(servicos.Consulta.procEventoNFe.size(), 2U);
    // The unknown event still takes its place in the list, with its text but without a
    // registration read. Code that goes through the list must check retEvento before indexing it.
    EXPECT_TRUE(servicos.Consulta.procEventoNFe[0].retEvento.empty());
    EXPECT_THAT(servicos.Consulta.procEventoNFe[0].XML, Contem("<tpEvento>110180</tpEvento>"));
}

TEST(EventosLidosNoLugar, AnEventFileIsReadAtItsPlaceOrRefusedThere)
{
    const QByteArray evento = ProcEvento();
    // Column 314 comes from ProcEvento(): 286 characters go before the first <tpEvento>, which
    // takes 27, so the one put after it opens at 314. The last case shows a difference between the
    // ways in: type 110180, kept as text by the distribution and the consultation, is refused when
    // read from an event file.
    const std::pair<QByteArray, const char*> casos[] = {
        {Trocar(evento, "<nSeqEvento>", "<tpEvento>110110</tpEvento><nSeqEvento>"),
         "linha 1, coluna 314, o elemento <tpEvento> aparece outra vez em <infEvento>"},
        {Trocar(evento, "<tpEvento>", "<chNFe>1</chNFe><tpEvento>"), "o elemento <chNFe> aparece outra vez"},
        {Trocar(evento, "</evento>", "<infEvento/></evento>"), "o elemento <infEvento> aparece outra vez em <evento>"},
        {Trocar(evento, "<descEvento>Cancelamento</descEvento>", "")
             .replace("<detEvento versao=\"1.00\"></detEvento>", ""),
         "não tem o grupo obrigatório detEvento em <infEvento>"},
        {ProcEvento("110180"), "o elemento <tpEvento> tem o código \"110180\""},
    };
    for (const auto& [texto, recusa] : casos) {
        TEventoNFe eventos;
        EXPECT_THAT(MensagemLancada([&] { eventos.LerXMLFromString(texto); }), Contem(recusa)) << texto.toStdString();
        // The list is new in each case, so anything found in it would be an event half read before
        // the refusal.
        EXPECT_TRUE(eventos.Evento.empty());
    }
    TEventoNFe eventos;
    ASSERT_TRUE(eventos.LerXMLFromString(evento));
    EXPECT_EQ(std::pair(eventos.Evento[0].InfEvento.tpEvento, eventos.Evento[0].RetInfEvento.nProt),
              std::pair(teCancelamento, QString(kProtocoloDoEvento)));
}

// The protocol joined to a note from the files is its own infProt's, each field once.
TEST_F(LidosNoLugar, AProcessedNoteTakesItsProtocolFromItsPlace)
{
    const QString nota = pasta.Caminho("nota.xml"), recibo = pasta.Caminho("recibo.xml"),
                  situacao = pasta.Caminho("situacao.xml");
    GravarArquivo(nota, Nota());
    // Joins the note with a protocol from one of two sources, an empty path leaving that source
    // out. Here a refusal is told through the list of alerts and not by an exception, so both the
    // text and the alerts are returned. The object is new on each call, which keeps one call's
    // alerts out of the next.
    const auto juntar = [&](const QString& doRecibo, const QString& daSituacao) {
        TProcNFe processado;
        processado.Versao = "4.00";
        processado.PathNFe = nota;
        processado.PathRetConsReciNFe = doRecibo;
        processado.PathRetConsSitNFe = daSituacao;
        const std::optional<QByteArray> xml = processado.GerarXML();
        return std::pair(xml.value_or(QByteArray()), processado.ListaDeAlertas.join('\n'));
    };
    GravarArquivo(recibo,
                  Retorno("retConsReciNFe", 104, Trocar(ProtNFe(kChave, 100), "<nProt>", "<nProt>1</nProt><nProt>")));
    EXPECT_THAT(juntar(recibo, {}).second, Contem("o elemento <nProt> aparece outra vez em <infProt>"));
    GravarArquivo(situacao,
                  Retorno("retConsSitNFe", 100, Trocar(ProtNFe(kChave, 100), "<nProt>", "<nProt>1</nProt><nProt>")));
    EXPECT_THAT(juntar({}, situacao).second, Contem("o elemento <nProt> aparece outra vez em <infProt>"));

    // Writes the valid receipt over the faulty one, so the same path now gives a protocol that can
    // be joined.
    GravarArquivo(recibo, Retorno("retConsReciNFe", 104, ProtNFe(kChave, 100)));
    const auto [xml, alertas] = juntar(recibo, {});
    EXPECT_TRUE(alertas.isEmpty()) << alertas.toStdString();
    // The note must appear byte for byte, with the protocol right after it. The protocol keeps its
    // own version, 3.10, even though the processed document is asked for as 4.00.
    EXPECT_THAT(xml, Contem(Nota() + "<protNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"3.10\">"));
}

} // namespace
} // namespace velvora::nfe
