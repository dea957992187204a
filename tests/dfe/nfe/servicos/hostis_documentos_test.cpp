// Documents that come in as files or texts: a processed NFC-e given to the list, and a processed NF-e event given to
// the event batch, each valid by its published schema and then changed in one way that XML's rules or the schema
// decide. Each row reads what the markup holds at its place, or is refused at its line with nothing loaded.
#include "dfe/hostis_respostas.h"
#include "dfe/nfe/texto_de_notas.h"
#include "dfe/seguranca/assinatura_xml.h"
#include "sefaz.h"
#include "support/net/certificados_de_teste.h"

namespace velvora::nfe {
namespace {

using namespace test;
using namespace test::hostis;

constexpr const char* kNs = "http://www.portalfiscal.inf.br/nfe";
constexpr const char* kNsCTe = "http://www.portalfiscal.inf.br/cte";
constexpr const char* kMomento = "2024-03-15T10:31:00-03:00";
// Has 44 digits, a correct check digit and the same issuer as the event's key below, but belongs
// to note 999. Its form gives no reason to refuse it; only comparing it with the document's own
// key does.
constexpr const char* kOutraChave = "35240311222333000181650010000009991000009990";

/// Every element of the family's namespace under the prefix, bound on the root, the signature keeping its own.
QByteArray TodoPrefixado(const QByteArray& xml, const QByteArray& prefixo)
{
    // The text is cut around the signature, which must be present. Its elements belong to another
    // namespace, so giving them this prefix would change what they are.
    const qsizetype inicio = xml.indexOf("<Signature");
    const qsizetype fim = xml.indexOf("</Signature>") + qsizetype(strlen("</Signature>"));
    // Matches the name in an opening or closing tag and the character after it, so attributes keep
    // their names: with prefix n, a closing vNF tag becomes a closing n:vNF tag.
    static const QRegularExpression tag(R"(<(/?)([A-Za-z]\w*)([ >/]))");
    const auto prefixar = [&](const QByteArray& parte) {
        return QString::fromUtf8(parte).replace(tag, "<\\1" + prefixo + ":\\2\\3").toUtf8();
    };
    const QByteArray antes = prefixar(xml.first(inicio)).replace("<" + prefixo + ":?xml", "<?xml");
    // The default namespace declaration turns into one that binds the prefix; otherwise the
    // prefixed names would have no namespace to refer to.
    return QByteArray(antes).replace("xmlns=\"" + QByteArray(kNs) + "\"", "xmlns:" + prefixo + "=\"" + kNs + "\"") +
           xml.sliced(inicio, fim - inicio) + prefixar(xml.sliced(fim));
}

const Protocolos kProtocolos{"NFe", "4.00", "ID135240000000001", kProtocolo};

struct DocumentosHostis : TesteComSefaz {
    void SetUp() override
    {
        TesteComSefaz::SetUp();
        // A skip raised in the base's SetUp returns only from that function, so it has to be
        // checked here before going on.
        if (IsSkipped())
            return;
        conf.Geral.Salvar = false;
        conf.Arquivos.Salvar = false;
        // Puts the consultation address on a line of its own in front of the QR code's. The
        // replacement ends with the searched text, so the existing setting is kept.
        conf.WebServices.Params.replace("URL-QRCode=",
                                        "URL-ConsultaNFCe=https://www.nfce.fazenda.sp.gov.br/consulta\nURL-QRCode=");
    }

    QByteArray Declarado(const QByteArray& xml) { return QByteArray(kDeclaracaoDoEnvelope) + "\n" + xml + "\n"; }
};

QString DaNota(const NotaFiscal& nota)
{
    // Joins nine fields into one text for comparison, with an empty name when the note has no
    // items. The valid note below gives its Id, the issuer, 65, the first item's name, 20, 2, 100,
    // the protocol and the key.
    const TNFe& n = nota.NFe;
    return QString("%1|%2|%3|%4|%5|%6|%7|%8|%9")
        .arg(n.infNFe.ID, n.Emit.CNPJCPF, QString::number(n.Ide.modelo),
             n.Det.empty() ? QString() : n.Det[0].Prod.xProd)
        .arg(n.Total.ICMSTot.vNF.ToDouble())
        .arg(n.Det.size())
        .arg(n.procNFe.cStat)
        .arg(n.procNFe.nProt, n.procNFe.chNFe);
}

TEST_F(DocumentosHostis, AProcessedNFCe)
{
    NotaFiscal& nota = componente.NotasFiscais.Add();
    nota.NFe = NFCeDeExemplo(2);
    nota.NFe.infNFe.Versao = 4.0;
    Totalizar(nota.NFe);
    // The payment repeats the computed total, so it can only be set after Totalizar.
    nota.NFe.pag = {{.tPag = fpDinheiro, .vPag = nota.NFe.Total.ICMSTot.vNF}};
    nota.Assinar();
    const QByteArray elemento = ElementoNFe(nota.XMLAssinado());
    const QByteArray chave = Entre(elemento, "Id=\"NFe", "\"");
    const QByteArray digest = Entre(elemento, "<DigestValue>", "<");
    // After this nota must not be used, which is why the element, key and digest were copied out
    // first. The list is now free for the loading under test.
    componente.NotasFiscais.Clear();
    const QByteArray prot = kProtocolos.Prot(chave, 100, digest);
    // Each part starts on its own line: the declaration on 1, nfeProc on 2, the note on 3 and the
    // protocol on 4. The refusals below name lines by these numbers, so the layout must stay.
    const auto processada = [&](const QByteArray& nfe, const QByteArray& protocolos) {
        return Declarado("<nfeProc versao=\"4.00\" xmlns=\"" + QByteArray(kNs) + "\">\n" + nfe + "\n" + protocolos +
                         "\n</nfeProc>");
    };
    const QByteArray base = processada(elemento, prot);
    EXPECT_TRUE(XmllintAceita(base, Schema("procNFe_v4.00")));
    const auto naNota = [&](const QByteArray& de, const QByteArray& para) {
        return processada(Trocar(elemento, de, para), prot);
    };
    const QByteArray vNF = "<vNF>" + Entre(elemento, "<vNF>", "<") + "</vNF>";
    const QByteArray xProd = "<xProd>" + Entre(elemento, "<xProd>", "<") + "</xProd>";
    const QByteArray abreNFe = "<NFe xmlns=\"" + QByteArray(kNs) + "\">";
    const int linhaDaNota = 3, linhaDoProtocolo = 4;
    // In the test environment the first item is named by the rule for it.
    const QString primeiro = QString::fromUtf8(Entre(elemento, "<xProd>", "<"));
    const QString lido =
        QString("NFe%1|%2|65|%3|20|2|100|%4|%1").arg(QString(chave), kCnpjDoEmitente, primeiro, kProtocolo);

    // Comments, instructions and prefixes must leave the reading unchanged, while contradictions
    // are refused at their line: the second of two protocols follows a line break, so it is on 4 +
    // 1 = 5. In the CDATA row, chopped(8) takes off the eight characters of the closing xProd tag,
    // and the quoted tags become part of the name. In the prefix row, a control byte marks the
    // closing tags first, so that the prefix lands after their slash and not before it.
    std::vector<Linha> linhas{
        {"a valid NFC-e", base, Lido(lido)},
        {"a total in an instruction before vNF", naNota(vNF, "<?x <vNF>99999.99</vNF>?>" + vNF), Lido(lido)},
        {"the end of an item in CDATA of xProd",
         naNota(xProd, xProd.chopped(8) + "<![CDATA[</xProd></prod></det><det nItem=\"9\">]]></xProd>"),
         Lido(QString(lido).replace(primeiro, primeiro + "</xProd></prod></det><det nItem=\"9\">"))},
        {"a comment quoting the note's end before emit", naNota("<emit>", "<!-- </NFe></nfeProc> --><emit>"),
         Lido(lido)},
        {"the protocol under a prefix that it declares",
         processada(elemento, QByteArray(prot)
                                  .replace("</", "\x01")
                                  .replace("<", "<n:")
                                  .replace("\x01", "</n:")
                                  .replace("<n:protNFe ", "<n:protNFe xmlns:n=\"" + QByteArray(kNs) + "\" ")),
         Lido(lido)},
        {"every element of the note under a prefix of its namespace", TodoPrefixado(base, "n"), Lido(lido)},
        {"the signature under the ds: prefix", processada(AssinaturaPrefixada(elemento), prot), Lido(lido)},
        {"a protocol of another key, after the note", processada(elemento, kProtocolos.Prot(kOutraChave, 100, digest)),
         RecusaNa(linhaDoProtocolo, kOutraChave)},
        {"a protocol of another key, before the note",
         Declarado("<nfeProc versao=\"4.00\" xmlns=\"" + QByteArray(kNs) + "\">\n" +
                   kProtocolos.Prot(kOutraChave, 100, digest) + "\n" + elemento + "\n</nfeProc>"),
         RecusaNa(3, kOutraChave)},
        {"an Id on NFe and the protocol of that other key",
         processada(Trocar(elemento, abreNFe, "<NFe Id=\"NFe" + QByteArray(kOutraChave) + "\" xmlns=\"" + kNs + "\">"),
                    kProtocolos.Prot(kOutraChave, 100, digest)),
         RecusaNa(linhaDoProtocolo, kOutraChave)},
        {"the key's letters in an attribute of the wrapper",
         Trocar(base, "<nfeProc versao=\"4.00\"",
                "<nfeProc x=\"infNFe Id='NFe" + QByteArray(kOutraChave) + "'\" versao=\"4.00\""),
         LidoOuRecusado(lido)},
        {"two protocols of the note's key, authorised and cancelled",
         processada(elemento, prot + "\n" + kProtocolos.Prot(chave, 101, digest)),
         RecusaNa(linhaDoProtocolo + 1, "protNFe")},
        {"two infProt, denied and then authorised",
         processada(elemento, "<protNFe versao=\"4.00\">" + kProtocolos.Inf(chave, 110, digest) + "\n" +
                                  kProtocolos.Inf(chave, 100, digest) + "</protNFe>"),
         RecusaNa(linhaDoProtocolo + 1, "infProt")},
        {"a note without total", naNota("<total>" + Entre(elemento, "<total>", "</total>") + "</total>", ""),
         RecusaNa(linhaDaNota, "total")},
    };
    const auto naLinha = [&](const char* caso, const QByteArray& antes, const QByteArray& hostil, const char* nome) {
        auto [nfe, linha] = NumaLinha(elemento, antes, hostil);
        linhas.push_back({caso, processada(nfe, prot), RecusaNa(linha + 2, nome)});
    };
    naLinha("<VNF> before vNF", "<vNF>", "<VNF>99999.99</VNF>", "VNF");
    // This one comes after the real vNF, at the end of the group, so a reader that kept the last
    // value would take 99999.99.
    naLinha("two vNF", "</ICMSTot>", "<vNF>99999.99</vNF>", "vNF");
    naLinha("a total of another namespace before vNF", "<vNF>", R"(<vNF xmlns="urn:outro">99999.99</vNF>)", "vNF");
    naLinha("a total of the CT-e's namespace before vNF", "<vNF>",
            "<c:vNF xmlns:c=\"" + QByteArray(kNsCTe) + "\">99999.99</c:vNF>", "vNF");
    naLinha("a signature inside ICMSTot holding a total", "<vNF>", Assinatura("<vNF>99999.99</vNF>"), "Signature");
    naLinha("a signature inside emit holding an issuer", "<xNome>",
            Assinatura("<CNPJ>00000000000000</CNPJ><xNome>EMITENTE FALSO</xNome>"), "Signature");
    naLinha("<XPROD> before xProd", "<xProd>", "<XPROD>FALSO</XPROD>", "XPROD");
    naLinha("a total group inside an item", "<imposto>", "<total><ICMSTot><vNF>99999.99</vNF></ICMSTot></total>",
            "total");
    // Loose text here may be tolerated or refused; what may not happen is that the other key is
    // read.
    linhas.push_back({"the key's letters as text before infNFe",
                      naNota("<infNFe", "infNFe Id='NFe" + QByteArray(kOutraChave) + "'<infNFe"),
                      LidoOuRecusado(lido)});
    {
        // The empty fragment serves only to break the line before mod, which gives that element a
        // line number of its own.
        auto [nfe, linha] = NumaLinha(elemento, "<mod>", "");
        linhas.push_back({"a model out of its table", processada(Trocar(nfe, "<mod>65", "<mod>64"), prot),
                          RecusaNa(linha + 2, "mod")});
        // The space and the closing bracket in the searched texts keep detPag out of the change.
        // If Det were skipped as an unknown name, the note would load with no items, so it is
        // refused at the first one.
        const QByteArray itens = QByteArray(nfe).replace("<det ", "<Det ").replace("</det>", "</Det>");
        linhas.push_back({"a note whose items are all <Det>", processada(itens, prot),
                          RecusaNa(LinhaDe(itens, "<Det ") + 2, "Det")});
    }
    // The second item's name is used because the first item does not keep its own in the test
    // environment.
    for (Linha& linha : LinhasDaCodificacao(base, "Produto de exemplo 2"))
        linhas.push_back(std::move(linha));

    TNotasFiscais& lista = componente.NotasFiscais;
    // Each row is loaded both from a file and from a string. A count other than one yields a text
    // such as 0 notas, which matches no expected reading, and the last function reports how many
    // notes a refusal left behind.
    JulgarDeAmbos(
        linhas, [&] { lista.Clear(); },
        [&](const QByteArray& texto, bool deArquivo) {
            lista.Clear();
            const bool algum =
                deArquivo ? lista.LoadFromFile(pasta.Gravar("nfce.xml", texto)) : lista.LoadFromString(texto);
            if (!algum || lista.size() != 1)
                return QString("%1 notas").arg(lista.size());
            return DaNota(lista[0]);
        },
        [&] { return QString("%1").arg(lista.size()); });
}

/// A correction letter, signed, with its registration: the declaration, procEventoNFe, evento, retEvento and the
/// closing tag, each on a line of its own.
QByteArray CartaDeCorrecao(const QByteArray& chave, const QByteArray& registro)
{
    // The Id has to agree with the fields: ID, type 110110, the key, and 01 for sequence 1. The
    // wording of xCondUso is fixed by the schema, so altering it would make the base invalid.
    const QByteArray evento =
        "<evento versao=\"1.00\" xmlns=\"" + QByteArray(kNs) + "\"><infEvento Id=\"ID110110" + chave +
        "01\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>11222333000181</CNPJ>" + Tag("chNFe", chave) +
        Tag("dhEvento", kMomento) +
        "<tpEvento>110110</tpEvento><nSeqEvento>1</nSeqEvento><verEvento>1.00</verEvento><detEvento versao=\"1.00\">"
        "<descEvento>Carta de Correcao</descEvento><xCorrecao>Endereco do destinatario corrigido</xCorrecao>"
        "<xCondUso>A Carta de Correcao e disciplinada pelo paragrafo 1o-A do art. 7o do Convenio S/N, de 15 de "
        "dezembro de 1970 e pode ser utilizada para regularizacao de erro ocorrido na emissao de documento fiscal, "
        "desde que o erro nao esteja relacionado com: I - as variaveis que determinam o valor do imposto tais como: "
        "base de calculo, aliquota, diferenca de preco, quantidade, valor da operacao ou da prestacao; II - a "
        "correcao de dados cadastrais que implique mudanca do remetente ou do destinatario; III - a data de emissao "
        "ou de saida.</xCondUso></detEvento></infEvento></evento>";
    const dfe::Certificado certificado =
        dfe::Certificado::Abrir(AutoridadeDeTeste::Padrao().EmitirPfx(), PedidoDeCertificado().Senha);
    // The signature covers infEvento; the registration is added afterwards and lies outside it.
    const QByteArray assinado = dfe::AssinarXml(evento, {"evento", "infEvento"}, certificado);
    // Starts at evento itself, because an XML declaration in front of it could not stand inside
    // procEventoNFe.
    return QByteArray(kDeclaracaoDoEnvelope) + "\n<procEventoNFe versao=\"1.00\" xmlns=\"" + kNs + "\">\n" +
           assinado.sliced(assinado.indexOf("<evento")) + "\n" + registro + "\n</procEventoNFe>\n";
}

// The reason repeats the status, so Evento 135 is a text that the rows below can search for.
QByteArray Registro(const QByteArray& chave, int cStat = 135)
{
    return R"(<retEvento versao="1.00"><infEvento><tpAmb>2</tpAmb><verAplic>SP_1</verAplic><cOrgao>35</cOrgao>)" +
           Tag("cStat", QString::number(cStat)) + Tag("xMotivo", QString("Evento %1").arg(cStat)) +
           Tag("chNFe", chave) +
           "<tpEvento>110110</tpEvento><xEvento>Carta de Correcao</xEvento>"
           "<nSeqEvento>1</nSeqEvento>" +
           Tag("dhRegEvento", kMomento) + Tag("nProt", kProtocoloDoEvento) + "</infEvento></retEvento>";
}

TEST_F(DocumentosHostis, AProcessedNFeEvent)
{
    const QByteArray chave = "35240311222333000181550010000001231123456788";
    const QByteArray registro = Registro(chave);
    const QByteArray base = CartaDeCorrecao(chave, registro);
    EXPECT_TRUE(XmllintAceita(base, Schema("procEventoNFe_v1.00")));
    const QString lido =
        QString("110110|%1|1|Endereco do destinatario corrigido|135|%2").arg(chave, kProtocoloDoEvento);
    const int linhaDoEvento = 3, linhaDoRegistro = 4;
    const auto noRegistro = [&](const QByteArray& de, const QByteArray& para) {
        return CartaDeCorrecao(chave, Trocar(registro, de, para));
    };
    // Rows that change the event's tpEvento search for it together with the nSeqEvento that
    // follows. The registration has the same tpEvento, but followed by xEvento, so the longer text
    // finds only the event's. The statuses hidden in CDATA, an instruction or a comment are all
    // 573, which must not replace the 135 that is read.
    std::vector<Linha> linhas{
        {"a valid event", base, Lido(lido)},
        {"a status in CDATA of the reason",
         noRegistro("Evento 135</xMotivo>", "Evento 135<![CDATA[</xMotivo><cStat>573</cStat>]]></xMotivo>"),
         Lido(lido)},
        {"a status in an instruction", noRegistro("<cStat>", "<?x <cStat>573</cStat>?><cStat>"), Lido(lido)},
        {"a status in a comment", noRegistro("<cStat>", "<!-- <cStat>573</cStat> --><cStat>"), Lido(lido)},
        {"the registration under a prefix that it declares",
         CartaDeCorrecao(chave, QByteArray(registro)
                                    .replace("</", "\x01")
                                    .replace("<", "<n:")
                                    .replace("\x01", "</n:")
                                    .replace("<n:retEvento ", "<n:retEvento xmlns:n=\"" + QByteArray(kNs) + "\" ")),
         Lido(lido)},
        {"<CStat> before the registration's cStat", noRegistro("<cStat>", "<CStat>573</CStat><cStat>"),
         RecusaNa(linhaDoRegistro, "CStat")},
        {"a status of another namespace in the registration",
         noRegistro("<cStat>", R"(<cStat xmlns="urn:outro">573</cStat><cStat>)"), RecusaNa(linhaDoRegistro, "cStat")},
        {"two cStat in the registration", noRegistro("<xMotivo>", "<cStat>573</cStat><xMotivo>"),
         RecusaNa(linhaDoRegistro, "cStat")},
        {"a signature inside the registration holding a status",
         noRegistro("<cStat>", Assinatura("<cStat>573</cStat>") + "<cStat>"), RecusaNa(linhaDoRegistro, "Signature")},
        {"a registration of another key", noRegistro(Tag("chNFe", chave), Tag("chNFe", kOutraChave)),
         RecusaNa(linhaDoRegistro, kOutraChave)},
        {"two tpEvento in the event",
         Trocar(base, "<tpEvento>110110</tpEvento><nSeqEvento>",
                "<tpEvento>110110</tpEvento><tpEvento>110111</tpEvento><nSeqEvento>"),
         RecusaNa(linhaDoEvento, "tpEvento")},
        {"an event type not in its table",
         Trocar(base, "<tpEvento>110110</tpEvento><nSeqEvento>", "<tpEvento>999999</tpEvento><nSeqEvento>"),
         RecusaNa(linhaDoEvento, "tpEvento")},
        {"<CHNFE> before the event's chNFe",
         Trocar(base, "<chNFe>", "<CHNFE>" + QByteArray(kOutraChave) + "</CHNFE><chNFe>"),
         RecusaNa(linhaDoEvento, "CHNFE")},
        {"an event without detEvento",
         Trocar(base, "<detEvento" + Entre(base, "<detEvento", "</detEvento>") + "</detEvento>", ""),
         RecusaNa(linhaDoEvento, "detEvento")},
    };
    for (Linha& linha : LinhasDaCodificacao(base, "Evento 135"))
        linhas.push_back(std::move(linha));

    TEventoNFe eventos;
    // The same eventos object receives the documents of all rows. The two functions tell the judge
    // where an event of this family keeps its key and its correction text.
    JulgarArquivosDeEvento(
        linhas, eventos, pasta, [](const auto& evento) { return evento.chNFe; },
        [](const auto& evento) { return evento.detEvento.xCorrecao; });
}

} // namespace
} // namespace velvora::nfe
