// A second family, as small as the core allows: its own SOAP elements, namespace, document and table sections,
// which it looks up by city. Whatever it does not write itself comes from the shared code.
#include "base/arquivos.h"
#include "dfe/documentos.h"
#include "dfe/mensagens/evento.h"
#include "dfe/mensagens/inutilizacao.h"
#include "dfe/mensagens/status.h"
#include "dfe/processado.h"
#include "dfe/servico_da_familia.h"
#include "support/dfe/autoridade_fiscal.h"
#include "support/net/servidor_smtp.h"

namespace velvora::dfe {
namespace {

using namespace test;
using testing::ElementsAre;

// The shared code derives element names from the first value: docProc, protDoc, chDoc,
// procEventoDoc and retEventoDoc in the tests below all come from it.
constexpr Familia kFamiliaDoc{"Doc", "urn:velvora:doc", "Doc-e"};

// The idle state is the one that the component goes back to after a call, whether the call
// succeeds or throws.
enum TStatusDoc { stDocIdle, stDocStatusServico };
enum TLayOutDoc { LayDocStatusServico };
using LinhaDoc = LinhaDeServico<TStatusDoc, TLayOutDoc>;

// Servico ends the WSDL namespace and, followed by Acao, makes the SOAP action:
// "DocStatusServico/docStatus". NomeNaTabela with the version is the key in the table,
// DocStatusServico_1.00. Resultado names the element that carries the answer, and ArqResp ends the
// name of the file that stores it.
constexpr LinhaDoc kStatusServico{stDocStatusServico,
                                  LayDocStatusServico,
                                  {.Nome = "TDocStatusServico",
                                   .NomeNaTabela = "DocStatusServico",
                                   .Servico = "DocStatusServico",
                                   .Acao = "/docStatus",
                                   .Resultado = "docStatusServicoResult",
                                   .ArqEnv = "ped-sta",
                                   .ArqResp = "sta",
                                   .MsgErro = "WebService Consulta Status serviço:"}};

class TVEVaDoc : public TVEVaDFeCom<TConfiguracoes<>>, public ComStatus<TStatusDoc> {
public:
    // The bases are built in the order of their declaration, so the component already exists when
    // ComStatus receives the reference to it.
    explicit TVEVaDoc(Entorno entorno) : TVEVaDFeCom(std::move(entorno)), ComStatus(static_cast<TVEVaDFe&>(*this)) {}

    QString GetNomeModeloDFe() const override { return "Doc"; }
    QString GetNameSpaceURI() const override { return kFamiliaDoc.NameSpace; }

    // Selects the section of the service table, as a state does for the CT-e.
    QString Municipio = "3550308";
};

class TDocWebService : public TServicoDaFamilia<TVEVaDoc, LinhaDoc> {
protected:
    TDocWebService(TVEVaDoc& dono, const LinhaDoc& linha)
        : TServicoDaFamilia(dono, linha, {"docCabecMsg", "docDadosMsg"})
    {
    }

    // City 3550308 at version 1 is looked up as DocStatusServico_1.00 in the section
    // Prefeitura_3550308. The city is read from the component here, so a change to it counts for a
    // service object that already exists.
    void DefinirURL() override { Localizar("Prefeitura_" + Dono.Municipio, DFeOwner.Comuns.WebServices.Ambiente, 1); }
};

struct TConsStatServDoc : ConsultaDeStatus {
    // Without the UF the request carries only tpAmb and xServ. The state's code still goes in the
    // SOAP header, as cUF.
    bool GerarXML() { return ConsultaDeStatus::GerarXML("consStatServDoc", kFamiliaDoc, ComUF::Nao); }
};

class TDocStatusServico : public TDocWebService {
public:
    explicit TDocStatusServico(TVEVaDoc& dono) : TDocWebService(dono, kStatusServico) {}

private:
    void DefinirDadosMsg() override
    {
        TConsStatServDoc pedido;
        // The common fields have to be filled in before the XML is written, and the text is taken
        // only after that.
        Preparar(pedido);
        pedido.GerarXML();
        DadosMsg = pedido.Xml();
    }

    bool LerResposta() override
    {
        TRetConsStatServ retorno;
        // The root's name is part of what is read: an answer under another name is an error, not
        // an empty result. Anotar also leaves the status in cStat, which the next line tests.
        Anotar(retorno.LerXml(Resposta(), kFamiliaDoc, "retConsStatServDoc"), retorno);
        // An answer that was read well but has another status gives false without throwing.
        return cStat == kServicoEmOperacao;
    }

    QString GerarMsgLog() override { return LogDaSituacao(); }
};

/// Its identifier has no year, as the CT-e's.
struct TinutDoc : PedidoDeInutilizacao {
    int nDocIni = 0, nDocFin = 0;

    bool GerarXML()
    {
        // Returns false when the generator has alerts to tell, such as an identifier that cannot
        // be made from a short CNPJ. The range's ends are passed with their element names, as
        // these belong to the family.
        return Escrever("inutDoc", kFamiliaDoc, ComAno::Nao, {"nDocIni", nDocIni}, {"nDocFin", nDocFin});
    }
};

/// One event a request, as the CT-e sends them.
struct TEventoDoc : LoteDeEventos {
    DadosDoEvento Dados;
    QString chave;

    void GerarXML()
    {
        // Drops the text of an earlier call, so that the same object can be written again.
        Gerador.ArquivoFormatoXML.clear();
        // The Id is part of the data written next, so it has to be made first. For type 110110,
        // the key and sequence 1 it is "ID110110", the key's 44 digits and "01".
        Dados.id = IdDoEvento(Dados.tpEvento, chave, Dados.nSeqEvento);
        // The shared code writes what surrounds the detail and calls the function to write the
        // detail in its place.
        EscreverEvento("eventoDoc", kFamiliaDoc, Dados,
                       {chave, 35, Dados.TipoEvento().toInt(), "1.00", "Carta de Correcao", "ID de Evento inválido"},
                       [&] { EscreverCorrecao("Onde se lê um, leia-se dois", "Condições da família"); });
    }
};

/// A document of one field, under its key.
class Doc : public DocumentoDFe {
public:
    // Only the component's address is kept, so the component has to outlive its documents.
    explicit Doc(TVEVaDoc& componente) : DocumentoDFe(componente, kFamiliaDoc), componente_(&componente) {}

    QString Chave, Texto;

    QString NumID() const override { return Chave; }

    // The text is built again from the fields, so a signature that the document had is gone
    // afterwards. The Id is the key after the three letters "Doc", which LerXML takes off again.
    const QByteArray& GerarXML() override
    {
        SetXMLOriginal(R"(<Doc xmlns="urn:velvora:doc"><infDoc Id="Doc)" + Chave.toUtf8() + R"(" versao="1.00">)" +
                       Tag("texto", Texto) + "</infDoc></Doc>");
        return xml_;
    }

    void LerXML(const DocumentoRecebido& recebido)
    {
        // The received text is kept as it came and not written again from the fields. Writing it
        // anew would lose the signature, which covers those very bytes.
        SetXMLOriginal(recebido.xml);
        const DocumentoXml documento(recebido.lido);
        Chave = documento.Tudo().Grupo("infDoc").Atributo("Id").Texto().mid(3);
        Texto = documento.Tudo().Campo("texto").Texto();
    }

    void Assinar() override
    {
        // Writing first brings the present fields into the signed text and drops an older
        // signature.
        GerarXML();
        AssinarTexto();
    }

    void Validar() {}

    bool VerificarAssinatura()
    {
        // The message is replaced at each call, so a document that passes also loses the error of
        // an earlier check.
        ErroValidacao = ConferirAssinatura("O documento não está assinado.").MsgErro;
        return ErroValidacao.isEmpty();
    }

    QString ErroValidacao;

private:
    QString CalcularPathArquivo() const override { return componente_->GetPath({}, "Doc"); }

    TVEVaDoc* componente_;
};

class Docs : public ListaDeDocumentos<Doc, TVEVaDoc> {
public:
    explicit Docs(TVEVaDoc& componente) : ListaDeDocumentos(componente, kFamiliaDoc) {}

    bool VerificarAssinatura(QString& erros)
    {
        // The member pointers tell the shared loop which check to run and where each document
        // leaves its message. The messages end up in `erros`.
        return ConferirTodos(&Doc::VerificarAssinatura, &Doc::ErroValidacao, erros);
    }
};

constexpr const char* kCnpj = "11222333000181";
constexpr const char* kChave = "35240311222333000181990010000001231000000017";
constexpr const char* kOutraChave = "35240311222333000181990010000001241000000028";

class SegundaFamilia : public TesteComAutoridade {
protected:
    SegundaFamilia()
    {
        InstalarCertificado(componente);
        // Only one city has a section, which lets a test ask for another and see the lookup fail.
        componente.Configuracoes.WebServices.Params =
            TabelaDeServicos({"Prefeitura_3550308"}, {"DocStatusServico_1.00"});
        componente.OnStatusChange = [this] { estados.push_back(componente.Status()); };
    }

    Doc& Novo(const QString& chave, const QString& texto)
    {
        Doc& documento = docs.Add();
        documento.Chave = chave;
        documento.Texto = texto;
        return documento;
    }

    TVEVaDoc componente{{pasta.Caminho(), relogio}};
    std::vector<TStatusDoc> estados;
    // Declared after the component because the list is built on it and has to be destroyed before
    // it.
    Docs docs{componente};
};

TEST_F(SegundaFamilia, AsksForTheStatusInItsOwnTermsAndAtItsOwnSection)
{
    TDocStatusServico status(componente);
    Responder("docStatusServicoResult", RetornoDeAutoridade("urn:velvora:doc", "1.00", "retConsStatServDoc", 107));
    EXPECT_TRUE(status.Executar());
    EXPECT_EQ(status.Msg, "Motivo 107");
    EXPECT_EQ(UltimoDestino(), "/Prefeitura_3550308/DocStatusServico");
    EXPECT_EQ(UltimaAcao(), "DocStatusServico/docStatus");
    EXPECT_THAT(UltimoPedido(),
                Contem(R"(<soap12:Header><docCabecMsg xmlns="urn:velvora:doc/wsdl/DocStatusServico"><cUF>35</cUF>)"
                       R"(<versaoDados>1.00</versaoDados></docCabecMsg></soap12:Header><soap12:Body>)"
                       R"(<docDadosMsg xmlns="urn:velvora:doc/wsdl/DocStatusServico">)"
                       R"(<consStatServDoc xmlns="urn:velvora:doc" versao="1.00"><tpAmb>2</tpAmb>)"
                       R"(<xServ>STATUS</xServ></consStatServDoc></docDadosMsg>)"));
    // The two states are recorded by OnStatusChange: one on entering the call and one on leaving
    // it.
    EXPECT_THAT(estados, ElementsAre(stDocStatusServico, stDocIdle));

    // An answer of another family is not taken for this one's.
    Responder("docStatusServicoResult", RetornoDeAutoridade("urn:velvora:doc", "1.00", "retConsStatServ", 107));
    EXPECT_THAT(MensagemLancada([&] { status.Executar(); }), Contem("não pôde ser lida"));
    EXPECT_EQ(componente.Status(), stDocIdle);
    // The name joins the test clock's time, 2024-03-15 10:30:00, to the "sta" of ArqResp.
    EXPECT_TRUE(Arquivos().contains("Docs/20240315103000-sta.xml"));

    componente.Municipio = "4106902";
    // No answer is set up for this call, as the missing section stops it before anything is sent.
    EXPECT_THAT(MensagemLancada([&] { status.Executar(); }), Contem(R"(Sessão "Prefeitura_4106902")"));
}

TEST_F(SegundaFamilia, TheListSignsStoresLoadsAndMailsItsDocuments)
{
    // The text has markup characters and an accented letter, so it survives the round trip only if
    // escaping and encoding agree on both sides.
    Novo(kChave, "primeiro & <único>");
    Novo(kOutraChave, "segundo");
    docs.Assinar();
    // A second implementation checks the signature, so an error shared by the component's signing
    // and checking would still show.
    EXPECT_TRUE(XmlsecAceita(docs[0].XMLOriginal(), "infDoc"));
    QString erros;
    EXPECT_TRUE(docs.VerificarAssinatura(erros)) << erros.toStdString();

    ASSERT_TRUE(docs.GravarXML());
    EXPECT_THAT(Arquivos(), testing::IsSupersetOf(
                                {QString("Docs/") + kChave + "-doc.xml", QString("Docs/") + kOutraChave + "-doc.xml"}));

    // Both come back byte for byte from one processed file, and storing one does not overwrite that file.
    const ProcessadoDe processado(kFamiliaDoc, "1.00");
    TGerador alertas;
    const QByteArray protocolo = processado.Protocolo("ID1", processado.Elementos({.chave = kChave, .nProt = "1"}, {}));
    const QByteArray docProc = processado.Juntar({docs[0].XMLOriginal(), protocolo}, alertas).value();
    // The document keeps its own xmlns although the root declares the same one, since its text is
    // joined unchanged.
    EXPECT_THAT(docProc, Contem("<docProc versao=\"1.00\" xmlns=\"urn:velvora:doc\"><Doc xmlns"));
    // The environment was not given to Elementos, and it comes out as 1.
    EXPECT_THAT(docProc, Contem("<protDoc versao=\"1.00\"><infProt Id=\"ID1\"><tpAmb>1</tpAmb><verAplic></verAplic>"
                                "<chDoc>" +
                                QByteArray(kChave) + "</chDoc>"));
    // An XML declaration may stand only at the start of a document, so both are taken off before
    // the texts go inside <lote>. One document is in its processed form and the other is bare, and
    // the list has to find both.
    const QString arquivo = pasta.Gravar("lote.xml", "<lote>" + dfe::RetirarDeclaracao(docProc) +
                                                         dfe::RetirarDeclaracao(docs[1].XMLOriginal()) + "</lote>");

    Docs lidos(componente);
    ASSERT_TRUE(lidos.LoadFromFile(arquivo));
    ASSERT_EQ(lidos.size(), 2u);
    EXPECT_EQ(lidos.Procurar(kOutraChave), &lidos[1]);
    EXPECT_EQ(lidos[0].Texto, "primeiro & <único>");
    EXPECT_TRUE(XmlsecAceita(lidos[0].XMLOriginal(), "infDoc"));
    EXPECT_TRUE(lidos[0].VerificarAssinatura());
    EXPECT_NE(lidos[0].ArquivoDeGravacao(), arquivo);

    lidos[1].Texto = "mudado";
    lidos[1].GerarXML();
    // Writing the changed text dropped the signature, so the error is that there is none, not that
    // the digest differs.
    EXPECT_FALSE(lidos[1].VerificarAssinatura());
    EXPECT_EQ(lidos[1].ErroValidacao, "O documento não está assinado.");

    ServidorSmtp servidor;
    net::TVEVaMail conta{.Host = servidor.Host(), .Port = servidor.Porta(), .From = "loja@example.com"};
    EXPECT_THAT(MensagemLancada([&] { lidos[0].EnviarEmail({.Para = "cliente@example.com"}); }),
                Contem("VEVaMail não associado"));
    // The component is given a pointer, so `conta` has to exist for as long as mail is sent.
    componente.MAIL = &conta;
    lidos[0].EnviarEmail({.Para = "cliente@example.com"});
    EXPECT_EQ(servidor.Recebidos().at(0).Parte(QByteArray(kChave) + "-doc.xml"), lidos[0].XMLOriginal());
}

TEST_F(SegundaFamilia, WritesItsInutilisationAndItsEventsInItsOwnTerms)
{
    TinutDoc inutilizacao;
    inutilizacao.Versao = "1.00";
    inutilizacao.tpAmb = taHomologacao;
    inutilizacao.cUF = 35;
    inutilizacao.ano = 2024;
    inutilizacao.CNPJ = "11.222.333/0001-81";
    inutilizacao.modelo = 99;
    inutilizacao.serie = 1;
    inutilizacao.nDocIni = 5;
    inutilizacao.nDocFin = 7;
    inutilizacao.xJust = "Números pulados na emissão";
    EXPECT_TRUE(inutilizacao.GerarXML()) << inutilizacao.Gerador.ListaDeAlertas.join('\n').toStdString();
    // The parts are 35, the CNPJ stripped of its punctuation, 99, then the series as 001 and the
    // two numbers as 000000005 and 000000007. The year 2024 was set but does not appear.
    EXPECT_EQ(inutilizacao.ID, "ID351122233300018199001000000005000000007");
    EXPECT_THAT(inutilizacao.Xml(), Contem(R"(<inutDoc xmlns="urn:velvora:doc" versao="1.00"><infInut Id="ID35112)"));
    EXPECT_THAT(inutilizacao.Xml(), Contem("<nDocIni>5</nDocIni><nDocFin>7</nDocFin>"));
    // Three digits cannot fill the CNPJ's place in the identifier. The refusal comes as a false
    // result and an alert, not as an exception.
    inutilizacao.CNPJ = "123";
    EXPECT_FALSE(inutilizacao.GerarXML());
    EXPECT_THAT(inutilizacao.Gerador.ListaDeAlertas, testing::Contains(Contem("ID de inutilização inválido")));

    TEventoDoc evento;
    evento.Versao = "1.00";
    evento.chave = kChave;
    evento.Dados.tpAmb = taHomologacao;
    evento.Dados.CNPJ = kCnpj;
    evento.Dados.dhEvento = relogio.Agora();
    evento.Dados.nSeqEvento = 1;
    evento.GerarXML();
    // The type was not set by the test, so 110110 is the default of the event's data.
    EXPECT_THAT(evento.Xml(),
                Contem(QByteArray(R"(<eventoDoc xmlns="urn:velvora:doc" versao="1.00"><infEvento Id="ID110110)") +
                       kChave + "01\"><cOrgao>35</cOrgao>"));
    EXPECT_THAT(evento.Xml(), Contem(QByteArray("<chDoc>") + kChave + "</chDoc>"));
    // The accents of "Condições da família" are removed when the event is written.
    EXPECT_THAT(evento.Xml(), Contem("<xCondUso>Condicoes da familia</xCondUso>"));

    // The first name is the element that receives the signature and the second the one that is
    // signed.
    const DocumentoXml assinado(componente.SSL.Assinar(evento.Xml(), {"eventoDoc", "infEvento"}));
    const QByteArray processado =
        EventoProcessado(kFamiliaDoc, "1.00", "eventoDoc", assinado.Tudo().Grupo("eventoDoc"), "<infEvento/>");
    EXPECT_THAT(processado,
                Contem(R"(<procEventoDoc versao="1.00" xmlns="urn:velvora:doc"><eventoDoc versao="1.00">)"));
    EXPECT_THAT(processado,
                Contem(R"(</eventoDoc><retEventoDoc versao="1.00"><infEvento/></retEventoDoc></procEventoDoc>)"));
    // Inside the processed event <eventoDoc> no longer has its own xmlns but inherits the same one
    // from the root. The canonical form of the signed element takes in the inherited namespace, so
    // the digest still matches.
    EXPECT_TRUE(XmlsecAceita(processado, "infEvento"));
}

} // namespace
} // namespace velvora::dfe
