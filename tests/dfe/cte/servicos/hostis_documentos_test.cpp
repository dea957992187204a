// Documents that come in as files or texts: a processed CT-e OS given to the list, and a processed CT-e event given
// to the event list, each valid by its published schema and then changed in one way that XML's rules or the schema
// decide. Each row reads what the markup holds at its place, or is refused at its line with nothing loaded.
#include "base/arquivos.h"
#include "dfe/hostis_respostas.h"
#include "dfe/seguranca/assinatura_xml.h"
#include "sefaz.h"
#include "support/net/certificados_de_teste.h"

namespace velvora::cte {
namespace {

using namespace test;
using namespace test::hostis;

constexpr const char* kNs = "http://www.portalfiscal.inf.br/cte";
// Used for elements that have the right local name in the wrong namespace, which must not pass for
// the CT-e's own.
constexpr const char* kNsNFe = "http://www.portalfiscal.inf.br/nfe";
constexpr const char* kMomento = "2024-03-15T10:31:00-03:00";

const Protocolos kProtocolos{"CTe", "3.00", "CTe135240000000001", kProtocoloCTe};

using DocumentosHostis = TesteComSefazCTe;

// Puts the fields that a row may try to falsify into one text, so that a single comparison covers
// them all. The key is in it twice, at the front from infCTe.Id and at the end from the protocol,
// so a protocol of another CT-e would show.
QString DoConhecimento(const Conhecimento& conhecimento)
{
    const TCTe& c = conhecimento.CTe;
    // The arg calls fill the places in rising order, so they have to follow the order of the
    // fields: Id, CNPJ, model, total, amount receivable, status, protocol number, key.
    return QString("%1|%2|%3|%4|%5|%6|%7|%8")
        .arg(c.infCTe.Id, c.emit.CNPJ)
        .arg(c.ide.modelo)
        .arg(c.vPrest.vTPrest.ToDouble())
        .arg(c.vPrest.vRec.ToDouble())
        .arg(c.procCTe.cStat)
        .arg(c.procCTe.nProt, c.procCTe.chCTe);
}

TEST_F(DocumentosHostis, AProcessedCTeOS)
{
    conf.Geral.ModeloDF = moCTeOS;
    Conhecimento& os = componente.Conhecimentos.Add();
    os.CTe = CTeOSDeExemplo();
    os.Assinar();
    const QByteArray& assinado = os.XMLAssinado();
    // The declaration is cut off because the element is about to go inside cteOSProc, where an XML
    // declaration is not allowed.
    const QByteArray elemento = assinado.sliced(assinado.indexOf("<CTeOS"));
    const QByteArray chave = Entre(elemento, "Id=\"CTe", "\"");
    const QByteArray digest = Entre(elemento, "<DigestValue>", "<");
    const QString vTPrest = QString::number(os.CTe.vPrest.vTPrest.ToDouble());
    const QString vRec = QString::number(os.CTe.vPrest.vRec.ToDouble());
    // assinado refers to text owned by the entry that goes away here, so the element, the key, the
    // digest and the totals had to be copied out above.
    componente.Conhecimentos.Clear();
    const QByteArray prot = kProtocolos.Prot(chave, 100, digest);
    const auto processado = [&](const QByteArray& cte, const QByteArray& protocolos) {
        return QByteArray(kDeclaracaoDoEnvelope) + "\n<cteOSProc versao=\"3.00\" xmlns=\"" + kNs + "\">\n" + cte +
               "\n" + protocolos + "\n</cteOSProc>\n";
    };
    const QByteArray base = processado(elemento, prot);
    EXPECT_TRUE(XmllintAceita(base, Schema("procCTeOS_v3.00")));
    // Nine digits from position 25 are the CT-e's number within the 44-digit key. State, month,
    // issuer, model and series stay the same, so the two keys differ in the number alone.
    const QByteArray chaveOutra = QByteArray(chave).replace(25, 9, "000000999");
    const QByteArray deOutra = kProtocolos.Prot(chaveOutra, 100, digest);
    const QByteArray abre = elemento.first(elemento.indexOf('>') + 1);
    const QByteArray vPrest = "<vPrest>" + Entre(elemento, "<vPrest>", "</vPrest>") + "</vPrest>";
    const int linhaDoCTe = 3, linhaDoProtocolo = 4;
    const QString lido =
        QString("CTe%1|%2|67|%3|%4|100|%5|%1").arg(QString(chave), kCnpjDaTransportadora, vTPrest, vRec, kProtocoloCTe);

    std::vector<Linha> linhas{
        {"a valid CT-e OS", base, Lido(lido)},
        {"a status in an instruction of the protocol",
         processado(elemento, Trocar(prot, "<cStat>", "<?x <cStat>101</cStat>?><cStat>")), Lido(lido)},
        {"a protocol in CDATA of the protocol's reason",
         processado(elemento,
                    Trocar(prot, "Uso 100", "Uso 100<![CDATA[" + kProtocolos.Prot(chave, 101, digest) + "]]>")),
         LidoOuRecusado(lido)},
        {"the protocol under a prefix that it declares",
         processado(elemento, QByteArray(prot)
                                  .replace("</", "\x01")
                                  .replace("<", "<c:")
                                  .replace("\x01", "</c:")
                                  .replace("<c:protCTe ", "<c:protCTe xmlns:c=\"" + QByteArray(kNs) + "\" ")),
         Lido(lido)},
        {"the signature under the ds: prefix", processado(AssinaturaPrefixada(elemento), prot), Lido(lido)},
        {"a protocol of another key, after the CT-e OS", processado(elemento, deOutra),
         RecusaNa(linhaDoProtocolo, chaveOutra)},
        {"a protocol of another key, before the CT-e OS",
         QByteArray(kDeclaracaoDoEnvelope) + "\n<cteOSProc versao=\"3.00\" xmlns=\"" + kNs + "\">\n" + deOutra + "\n" +
             elemento + "\n</cteOSProc>\n",
         RecusaNa(3, chaveOutra)},
        {"an Id on CTeOS and the protocol of that other key",
         processado(Trocar(elemento, abre, QByteArray(abre).replace("<CTeOS ", "<CTeOS Id=\"CTe" + chaveOutra + "\" ")),
                    deOutra),
         RecusaNa(linhaDoProtocolo, chaveOutra)},
        {"two protocols of the key, authorised and cancelled",
         processado(elemento, prot + "\n" + kProtocolos.Prot(chave, 101, digest)),
         RecusaNa(linhaDoProtocolo + 1, "protCTe")},
        {"two infProt, denied and then authorised",
         processado(elemento, "<protCTe versao=\"3.00\">" + kProtocolos.Inf(chave, 301, digest) + "\n" +
                                  kProtocolos.Inf(chave, 100, digest) + "</protCTe>"),
         RecusaNa(linhaDoProtocolo + 1, "infProt")},
        {"a CT-e OS without vPrest", processado(Trocar(elemento, vPrest, ""), prot), RecusaNa(linhaDoCTe, "vPrest")},
    };
    const auto naLinha = [&](const char* caso, const QByteArray& antes, const QByteArray& hostil, const char* nome) {
        auto [cte, linha] = NumaLinha(elemento, antes, hostil);
        linhas.push_back({caso, processado(cte, prot), RecusaNa(linha + 2, nome)});
    };
    // The added vPrest is identical to the original, so it is refused for being repeated and not
    // for its value.
    naLinha("two vPrest", "<vPrest>", vPrest, "vPrest");
    // XML names are case-sensitive: VTPREST is an unknown element, not another spelling of the
    // total.
    naLinha("<VTPREST> before vTPrest", "<vTPrest>", "<VTPREST>99999.99</VTPREST>", "VTPREST");
    naLinha("a total of another namespace before vTPrest", "<vTPrest>",
            R"(<vTPrest xmlns="urn:outro">99999.99</vTPrest>)", "vTPrest");
    naLinha("a total of the NF-e's namespace before vTPrest", "<vTPrest>",
            "<n:vTPrest xmlns:n=\"" + QByteArray(kNsNFe) + "\">99999.99</n:vTPrest>", "vTPrest");
    // The signature itself is what must be refused at this place, so the totals inside it never
    // come to be weighed against the real ones.
    naLinha("a signature inside vPrest holding a total", "<vTPrest>",
            Assinatura("<vTPrest>99999.99</vTPrest><vRec>99999.99</vRec>"), "Signature");
    naLinha("a signature inside emit holding an issuer", "<xNome>",
            Assinatura("<CNPJ>00000000000000</CNPJ><xNome>EMITENTE FALSO</xNome>"), "Signature");
    naLinha("two emit", "<emit>", "<emit><CNPJ>00000000000000</CNPJ><xNome>OUTRO</xNome></emit>", "emit");
    {
        // Nothing hostile is added here; NumaLinha is called for the line on which mod ends up,
        // and the value is then changed in place.
        auto [cte, linha] = NumaLinha(elemento, "<mod>", "");
        linhas.push_back({"a model out of its table", processado(Trocar(cte, "<mod>67", "<mod>68"), prot),
                          RecusaNa(linha + 2, "mod")});
        // The CT-e's model is in the CT-e's table, not in the CT-e OS's.
        linhas.push_back({"the CT-e's model in a CT-e OS", processado(Trocar(cte, "<mod>67", "<mod>57"), prot),
                          RecusaNa(linha + 2, "mod")});
    }
    for (Linha& linha : LinhasDaCodificacao(base, "<xNome>" + Entre(elemento, "<xNome>", "<") + "<"))
        linhas.push_back(std::move(linha));

    // The list takes CT-e alone; a CT-e OS comes in through an entry's reading of a text, the same from a file's
    // bytes.
    TConhecimentos& lista = componente.Conhecimentos;
    // Each row is judged as a text and as the bytes of a file, and the outcome must be the same.
    // The list is cleared in between so that nothing read from an earlier row can answer for this
    // one.
    JulgarDeAmbos(
        linhas, [&] { lista.Clear(); },
        [&](const QByteArray& texto, bool deArquivo) {
            lista.Clear();
            Conhecimento& entrada = lista.Add();
            entrada.LerXML(deArquivo ? LerArquivo(pasta.Gravar("cteos.xml", texto)) : texto);
            return DoConhecimento(entrada);
        },
        // A refused text is not kept as the entry's.
        [&] { return lista.empty() || lista[0].XMLOriginal().isEmpty() ? QString("nada") : QString("guardado"); });
}

/// A cancellation of a CT-e, signed, with its registration: the declaration, procEventoCTe, eventoCTe, retEventoCTe
/// and the closing tag, each on a line of its own.
QByteArray Cancelamento(const QByteArray& chave, const QByteArray& registro)
{
    const QByteArray evento =
        "<eventoCTe versao=\"3.00\" xmlns=\"" + QByteArray(kNs) + "\"><infEvento Id=\"ID110111" + chave +
        "01\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>11222333000181</CNPJ>" + Tag("chCTe", chave) +
        Tag("dhEvento", kMomento) +
        "<tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento><detEvento versaoEvento=\"3.00\"><evCancCTe>"
        "<descEvento>Cancelamento</descEvento><nProt>135240000012345</nProt><xJust>Erro na emissao do conhecimento"
        "</xJust></evCancCTe></detEvento></infEvento></eventoCTe>";
    // EmitirPfx is called with its defaults, so the password is that of a default
    // PedidoDeCertificado.
    const dfe::Certificado certificado =
        dfe::Certificado::Abrir(AutoridadeDeTeste::Padrao().EmitirPfx(), PedidoDeCertificado().Senha);
    // The signature covers infEvento. The registration is joined on afterwards, so a row can
    // change the registration and leave the event's signature whole.
    const QByteArray assinado = dfe::AssinarXml(evento, {"eventoCTe", "infEvento"}, certificado);
    return QByteArray(kDeclaracaoDoEnvelope) + "\n<procEventoCTe versao=\"3.00\" xmlns=\"" + kNs + "\">\n" +
           assinado.sliced(assinado.indexOf("<eventoCTe")) + "\n" + registro + "\n</procEventoCTe>\n";
}

QByteArray Registro(const QByteArray& chave, int cStat = 135)
{
    // retEventoCTe declares no namespace here, because it takes the default one that procEventoCTe
    // declares around it.
    return R"(<retEventoCTe versao="3.00"><infEvento><tpAmb>2</tpAmb><verAplic>SP_1</verAplic><cOrgao>35</cOrgao>)" +
           Tag("cStat", QString::number(cStat)) + Tag("xMotivo", QString("Evento %1").arg(cStat)) +
           Tag("chCTe", chave) +
           "<tpEvento>110111</tpEvento><xEvento>Cancelamento</xEvento><nSeqEvento>1</nSeqEvento>" +
           Tag("dhRegEvento", kMomento) + Tag("nProt", kProtocoloDoEventoCTe) + "</infEvento></retEventoCTe>";
}

TEST_F(DocumentosHostis, AProcessedCTeEvent)
{
    const QByteArray chave = kChaveDoCTe400;
    const QByteArray outraChave = "35240311222333000181570010000009991123456780";
    const QByteArray registro = Registro(chave);
    const QByteArray base = Cancelamento(chave, registro);
    EXPECT_TRUE(XmllintAceita(base, Schema("procEventoCTe_v3.00")));
    // In order: type, key, sequence, justification, status and protocol number. The justification
    // comes from the event and the status from the registration, so both halves must have been
    // read.
    const QString lido =
        QString("110111|%1|1|Erro na emissao do conhecimento|135|%2").arg(QString(chave), kProtocoloDoEventoCTe);
    const int linhaDoEvento = 3, linhaDoRegistro = 4;
    const auto noRegistro = [&](const QByteArray& de, const QByteArray& para) {
        return Cancelamento(chave, Trocar(registro, de, para));
    };
    // Unlike noRegistro, which changes the registration before the document is put together, this
    // edits the finished document, so a change inside infEvento no longer agrees with the
    // signature. The rows still expect the refusal to name the element at fault.
    const auto noEvento = [&](const QByteArray& de, const QByteArray& para) { return Trocar(base, de, para); };
    std::vector<Linha> linhas{
        {"a valid event", base, Lido(lido)},
        {"a status in an instruction", noRegistro("<cStat>", "<?x <cStat>101</cStat>?><cStat>"), Lido(lido)},
        {"a status in a comment", noRegistro("<cStat>", "<!-- <cStat>101</cStat> --><cStat>"), Lido(lido)},
        {"the signature under the ds: prefix", AssinaturaPrefixada(base), Lido(lido)},
        {"two cStat in the registration", noRegistro("<xMotivo>", "<cStat>101</cStat><xMotivo>"),
         RecusaNa(linhaDoRegistro, "cStat")},
        {"a signature inside the registration holding a status",
         noRegistro("<cStat>", Assinatura("<cStat>101</cStat>") + "<cStat>"), RecusaNa(linhaDoRegistro, "Signature")},
        {"a registration of another key", noRegistro(Tag("chCTe", chave), Tag("chCTe", outraChave)),
         RecusaNa(linhaDoRegistro, outraChave)},
        {"two infEvento in the registration",
         noRegistro("</retEventoCTe>",
                    Entre(Registro(chave, 101), "<retEventoCTe versao=\"3.00\">", "</retEventoCTe>") +
                        "</retEventoCTe>"),
         RecusaNa(linhaDoRegistro, "infEvento")},
        {"two tpEvento in the event",
         noEvento("<tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento><detEvento",
                  "<tpEvento>110111</tpEvento><tpEvento>110110</tpEvento><nSeqEvento>1</nSeqEvento><detEvento"),
         RecusaNa(linhaDoEvento, "tpEvento")},
        {"an event of a type not built here (a delivery proof)",
         noEvento("<tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento><detEvento",
                  "<tpEvento>110180</tpEvento><nSeqEvento>1</nSeqEvento><detEvento"),
         RecusaNa(linhaDoEvento, "110180")},
        {"a signature inside the event's infEvento",
         noEvento("<detEvento", Assinatura("<tpEvento>110110</tpEvento>") + "<detEvento"),
         RecusaNa(linhaDoEvento, "Signature")},
        {"an event without detEvento",
         noEvento("<detEvento" + Entre(base, "<detEvento", "</detEvento>") + "</detEvento>", ""),
         RecusaNa(linhaDoEvento, "detEvento")},
        {"an event of the NF-e's namespace under a prefix",
         noEvento("<eventoCTe versao=\"3.00\" xmlns=\"" + QByteArray(kNs) + "\"",
                  "<eventoCTe versao=\"3.00\" xmlns=\"" + QByteArray(kNs) + "\" xmlns:n=\"" + kNsNFe + "\"")
             .replace("<cOrgao>35</cOrgao>", "<n:cOrgao>35</n:cOrgao>"),
         RecusaNa(linhaDoEvento, "cOrgao")},
    };
    // "Evento 135" is the reason that Registro writes for its default status, so these rows work
    // on text of the registration.
    for (Linha& linha : LinhasDaCodificacao(base, "Evento 135"))
        linhas.push_back(std::move(linha));

    TEventoCTe eventos;
    // The two lambdas tell the judge which fields hold the key and the justification; it is given
    // no such help for the other parts of the expected text.
    JulgarArquivosDeEvento(
        linhas, eventos, pasta, [](const auto& evento) { return evento.chCTe; },
        [](const auto& evento) { return evento.detEvento.xJust; });
}

} // namespace
} // namespace velvora::cte
