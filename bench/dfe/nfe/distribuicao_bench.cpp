// The answer of a distribution of fifty documents (summaries and whole notes, each packed as the national service
// packs them) read through the gate of answers, against libxml2 alone parsing the same bytes and taking out the
// same values: each document's NSU, key and total.
#include "dfe/nfe/escritor.h"
#include "dfe/nfe/mensagens/distribuicao.h"
#include "dfe/seguranca/dono.h"
#include "support/goal.h"
#include "support/nfe/notas.h"

#include <libxml/parser.h>
#include <zlib.h>

#include <string_view>

namespace velvora::nfe {
namespace {

// kNotasInteiras has to divide kDocumentos for the mix to come out right: Resposta makes each
// document whose position is a multiple of 50 / 10 = 5 a whole note, so 5, 10, ... 50 are the ten
// whole notes and the other forty are summaries.
constexpr int kDocumentos = 50, kNotasInteiras = 10, kItensDaNota = 20;

QByteArray Compactado(const QByteArray& xml)
{
    z_stream fluxo{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own
    // wrapper. Descompactado passes the same sum, and the two must agree.
    constexpr int kGzip = 16 + MAX_WBITS, kMemoria = 8;
    deflateInit2(&fluxo, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzip, kMemoria, Z_DEFAULT_STRATEGY);
    // deflateBound needs the initialised stream. It gives the largest size the output can reach,
    // so one deflate call with Z_FINISH completes it and no loop is needed; the surplus is cut off
    // afterwards.
    QByteArray saida(qsizetype(deflateBound(&fluxo, uLong(xml.size()))), Qt::Uninitialized);
    fluxo.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(xml.constData()));
    fluxo.avail_in = uInt(xml.size());
    fluxo.next_out = reinterpret_cast<Bytef*>(saida.data());
    fluxo.avail_out = uInt(saida.size());
    deflate(&fluxo, Z_FINISH);
    saida.truncate(qsizetype(fluxo.total_out));
    deflateEnd(&fluxo);
    return saida.toBase64();
}

// Undoes Compactado for the floor. The unpacked size is not known beforehand, so the output is
// gathered in blocks of 64 KB.
QByteArray Descompactado(const QByteArray& base64)
{
    const QByteArray compactado = QByteArray::fromBase64(base64);
    z_stream fluxo{};
    inflateInit2(&fluxo, 16 + MAX_WBITS);
    fluxo.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compactado.constData()));
    fluxo.avail_in = uInt(compactado.size());
    QByteArray saida;
    char bloco[1 << 16];
    int estado = Z_OK;
    // inflate returns Z_OK while there is more to do. Z_STREAM_END ends the loop, and so does any
    // error, in which case the text unpacked so far is returned.
    while (estado == Z_OK) {
        fluxo.next_out = reinterpret_cast<Bytef*>(bloco);
        fluxo.avail_out = sizeof bloco;
        estado = inflate(&fluxo, Z_NO_FLUSH);
        // avail_out is what is left of the block, so the difference is what this call wrote; the
        // last block is usually only partly filled.
        saida.append(bloco, qsizetype(sizeof bloco - fluxo.avail_out));
    }
    inflateEnd(&fluxo);
    return saida;
}

/// A whole note with its protocol, as the service hands a note that the taxpayer has acknowledged.
QByteArray NotaInteira(int numero)
{
    TNFe nota = test::NotaDeExemplo(kItensDaNota);
    // The number is set before the XML is generated so that the text carries it. The key written
    // in the protocol is then taken from the same note.
    nota.Ide.nNF = numero;
    TNFeW escritor(nota);
    escritor.GerarXml();
    const QString chave = nota.infNFe.Chave();
    return R"(<nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="4.00">)" +
           dfe::RetirarDeclaracao(escritor.Gerador.ArquivoFormatoXML) +
           R"(<protNFe versao="4.00"><infProt><tpAmb>2</tpAmb><verAplic>SP_1</verAplic><chNFe>)" + chave.toUtf8() +
           "</chNFe><dhRecbto>2024-03-15T10:31:00-03:00</dhRecbto><nProt>135240000000001</nProt><digVal>eA==</digVal>"
           "<cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe></nfeProc>";
}

// A summary whose key and total both follow from its number: for 7 the key holds 000000007 between
// its fixed parts, 25 + 9 + 10 = 44 digits, and the total is 7.25. Distinct values let the
// comparison of the two sides notice documents swapped or repeated.
QByteArray Resumo(int numero)
{
    const QByteArray n = QByteArray::number(numero).rightJustified(9, '0');
    return R"(<resNFe xmlns="http://www.portalfiscal.inf.br/nfe" versao="1.01"><chNFe>3524031144477700016155001)" + n +
           R"(1000000015</chNFe><CNPJ>11444777000161</CNPJ><xNome>Fornecedor &amp; Filhos</xNome><IE>110042490114)"
           R"(</IE><dhEmi>2024-03-15T10:00:00-03:00</dhEmi><tpNF>1</tpNF><vNF>)" +
           QByteArray::number(numero) +
           R"(.25</vNF><digVal>eA==</digVal><dhRecbto>2024-03-15T10:31:00-03:00</dhRecbto>)"
           "<nProt>135240000000001</nProt><cSitNFe>1</cSitNFe></resNFe>";
}

const QByteArray& Resposta()
{
    // Built on the first call and kept, so both sides read the very same bytes.
    static const QByteArray resposta = [] {
        QByteArray documentos;
        for (int i = 1; i <= kDocumentos; ++i) {
            const bool inteira = i % (kDocumentos / kNotasInteiras) == 0;
            documentos += R"(<docZip NSU=")" + QByteArray::number(i).rightJustified(15, '0') + R"(" schema=")" +
                          (inteira ? "procNFe_v4.00.xsd" : "resNFe_v1.01.xsd") + R"(">)" +
                          Compactado(inteira ? NotaInteira(i) : Resumo(i)) + "</docZip>";
        }
        // ultNSU is written out as the NSU of the last document, 50, and does not follow
        // kDocumentos by itself.
        return R"(<?xml version="1.0" encoding="UTF-8"?><retDistDFeInt xmlns="http://www.portalfiscal.inf.br/nfe" )"
               R"(versao="1.01"><tpAmb>1</tpAmb><verAplic>1.4.0</verAplic><cStat>138</cStat><xMotivo>Documento )"
               R"(localizado</xMotivo><dhResp>2024-03-15T10:31:00-03:00</dhResp><ultNSU>000000000000050</ultNSU>)"
               R"(<maxNSU>000000000000090</maxNSU><loteDistDFeInt>)" +
               documentos + "</loteDistDFeInt></retDistDFeInt>";
    }();
    return resposta;
}

/// What both sides take out of each document.
struct Lido {
    QString nsu, chave;
    Currency vNF;
    bool operator==(const Lido&) const = default;
};

std::vector<Lido> Nosso()
{
    TRetDistDFeInt retorno;
    retorno.LerXml(Resposta());
    std::vector<Lido> lidos;
    // Key and total are taken from resNFe for whole notes as well, so agreement with DoPiso also
    // shows that the reader fills it from a procNFe.
    for (const TdocZip& documento : retorno.docZip)
        lidos.push_back({documento.NSU, documento.resNFe.chNFe, documento.resNFe.vNF});
    return lidos;
}

using Documento = dfe::Dono<xmlDoc, &xmlFreeDoc>;

// The type is checked first because text and comment nodes have names of their own in libxml2. The
// name compared is the local one, without regard to namespace.
bool Nome(const xmlNode* no, std::string_view nome)
{
    return no->type == XML_ELEMENT_NODE && nome == reinterpret_cast<const char*>(no->name);
}

// Accepts a null parent and returns null, so calls can be nested along a path and a missing step
// simply yields null at the end.
const xmlNode* Filho(const xmlNode* pai, std::string_view nome)
{
    for (const xmlNode* filho = pai ? pai->children : nullptr; filho; filho = filho->next)
        if (Nome(filho, nome))
            return filho;
    return nullptr;
}

QString Texto(const xmlNode* no)
{
    xmlChar* conteudo = no ? xmlNodeGetContent(no) : nullptr;
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(conteudo)).trimmed();
    xmlFree(conteudo);
    return texto;
}

QString Atributo(const xmlNode* no, const char* nome)
{
    xmlChar* valor = xmlGetProp(no, BAD_CAST nome);
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(valor));
    xmlFree(valor);
    return texto;
}

Documento Analisar(const QByteArray& xml)
{
    // The nodes belong to the returned document, so it must be kept alive while any of them is in
    // use. The result is null when the text cannot be parsed.
    return Documento(xmlReadMemory(xml.constData(), int(xml.size()), nullptr, nullptr, XML_PARSE_NONET));
}

std::vector<Lido> DoPiso()
{
    std::vector<Lido> lidos;
    const Documento resposta = Analisar(Resposta());
    const xmlNode* lote = Filho(xmlDocGetRootElement(resposta.get()), "loteDistDFeInt");
    for (const xmlNode* docZip = lote ? lote->children : nullptr; docZip; docZip = docZip->next) {
        // The children of an element may include nodes that are not elements, such as white space.
        if (!Nome(docZip, "docZip"))
            continue;
        // Each docZip holds a complete XML document of its own, so it needs a second parse after
        // being unpacked.
        const Documento documento = Analisar(Descompactado(Texto(docZip).toLatin1()));
        const xmlNode* raiz = xmlDocGetRootElement(documento.get());
        Lido lido{Atributo(docZip, "NSU"), {}, {}};
        if (Nome(raiz, "resNFe")) {
            lido.chave = Texto(Filho(raiz, "chNFe"));
            lido.vNF = Currency(Texto(Filho(raiz, "vNF")).toDouble());
        } else {
            const xmlNode* infNFe = Filho(Filho(raiz, "NFe"), "infNFe");
            // The Id is the letters NFe followed by the key, so the first three characters are
            // dropped to match chNFe.
            lido.chave = Atributo(infNFe, "Id").mid(3);
            lido.vNF = Currency(Texto(Filho(Filho(Filho(infNFe, "total"), "ICMSTot"), "vNF")).toDouble());
        }
        lidos.push_back(lido);
    }
    return lidos;
}

void Ler(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Nosso());
}

void SoAnalisar(benchmark::State& state)
{
    const std::vector<Lido> nosso = Nosso(), doPiso = DoPiso();
    // Checked before timing, so that the floor counts only if it does the same job. The count is
    // needed too: two empty lists would compare equal.
    if (nosso != doPiso || nosso.size() != size_t(kDocumentos))
        return state.SkipWithError("the floor did not read the documents that ours read");
    for (auto _ : state)
        benchmark::DoNotOptimize(DoPiso());
}

const bench::Goal leitura{"dfe.distribution.read", 2, Ler, SoAnalisar};

} // namespace
} // namespace velvora::nfe
