/*
 * Makes the answers that a state gives in the CT-e's namespace, and a fixture whose component asks
 * the loopback authority for them. A test first adds its documents, then sets up an answer with
 * ReceberLote, ProcessarLote or ResponderConsulta, and then runs the service. The protocols are
 * built from each document's key and signature digest, so a document is signed before its protocol
 * is made. Achado then looks in the program's folder for what was stored.
 */
#include "sefaz.h"

#include "base/arquivos.h"

namespace velvora::test {
namespace {

constexpr const char* kMomento = "2024-03-15T10:31:00-03:00";

} // namespace

QByteArray RetornoCTe(const QByteArray& raiz, int cStat, const QByteArray& campos)
{
    // The distribution's layout is of its own version.
    return RetornoDeAutoridade(cte::kNameSpaceCTe, raiz == "retDistDFeInt" ? "1.00" : "3.00", raiz, cStat, campos);
}

QByteArray ProtCTe(const QString& chave, int cStat, const QString& digest)
{
    // With cStat 100 the reason reads "Uso <100> & tal", which is well formed only as escaped
    // text, so whoever reads the answer has to unescape it.
    return R"(<protCTe versao="3.00"><infProt Id="CTe)" + QByteArray(kProtocoloCTe) +
           R"("><tpAmb>2</tpAmb><verAplic>SP_1</verAplic>)" + Tag("chCTe", chave) + Tag("dhRecbto", kMomento) +
           Tag("nProt", kProtocoloCTe) + Tag("digVal", digest) + Tag("cStat", QString::number(cStat)) +
           Tag("xMotivo", QString("Uso <%1> & tal").arg(cStat)) + "</infProt></protCTe>";
}

QByteArray ProcEventoCTe(const QString& chave, const QByteArray& tipo)
{
    // The type and the key go into the Id, the signature's reference and both halves of the event,
    // and these have to agree. The detail stays a cancellation's whatever `tipo` says, and the
    // "01" that ends the Id is the nSeqEvento of 1.
    const QByteArray ch = chave.toUtf8();
    return R"(<procEventoCTe xmlns="http://www.portalfiscal.inf.br/cte" versao="3.00"><eventoCTe versao="3.00">)"
           R"(<infEvento Id="ID)" +
           tipo + ch + R"(01"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>11222333000181</CNPJ>)" + Tag("chCTe", ch) +
           "<dhEvento>2024-03-16T10:00:00-03:00</dhEvento><tpEvento>" + tipo +
           "</tpEvento><nSeqEvento>1</nSeqEvento><detEvento versaoEvento=\"3.00\"><evCancCTe><descEvento>"
           "Cancelamento</descEvento><nProt>135240000000001</nProt><xJust>Frete lancado em duplicidade</xJust>"
           "</evCancCTe></detEvento></infEvento>" +
           AssinaturaDaForma("ID" + tipo + ch + "01") +
           "</eventoCTe><retEventoCTe versao=\"3.00\"><infEvento><tpAmb>2</tpAmb>"
           "<verAplic>SP_1</verAplic><cOrgao>35</cOrgao><cStat>135</cStat><xMotivo>Evento registrado</xMotivo>" +
           Tag("chCTe", ch) + "<tpEvento>" + tipo +
           "</tpEvento><nSeqEvento>1</nSeqEvento><dhRegEvento>2024-03-16T10:01:00-03:00</dhRegEvento>" +
           Tag("nProt", kProtocoloDoEventoCTe) + "</infEvento></retEventoCTe></procEventoCTe>";
}

void TesteComSefazCTe::SetUp()
{
    conf.Arquivos.PathSchemas = DadoCompartilhado("schemas/cte");
    // A skip in SetUp also keeps the test's body from running, so nothing below is needed in that
    // case.
    if (conf.Arquivos.PathSchemas.isEmpty())
        GTEST_SKIP() << "the published CT-e schemas are not beside the repository";
    InstalarCertificado(componente);
    conf.Geral.VersaoDF = cte::ve300;
    conf.WebServices.UF = "SP";
    conf.WebServices.TimeZoneConf = {dfe::tzManual, "-03:00"};
    conf.WebServices.Params =
        TabelaDeServicos({"CTe_SP_H", "CTeOS_SP_H", "CTe_MT_H", "CTe_AN_H"},
                         {"CTeStatusServico_3.00", "CTeRecepcao_3.00", "CTeRetRecepcao_3.00",
                          "CTeConsultaProtocolo_3.00", "CTeInutilizacao_3.00", "CTeConsultaCadastro_2.00",
                          "RecepcaoEvento_3.00", "RecepcaoEventoAN_3.00", "CTeDistribuicaoDFe_1.00"});
}

void TesteComSefazCTe::ReceberLote(const QString& recibo)
{
    Responder("cteRecepcaoLoteResult",
              RetornoCTe("retEnviCte", 103, "<infRec>" + Tag("nRec", recibo) + "<tMed>1</tMed></infRec>"));
}

void TesteComSefazCTe::ProcessarLote(std::vector<int> situacoes, const QString& recibo)
{
    // The answer is made when the request comes, since the documents may be signed only after this
    // call. The closure therefore holds copies of the statuses and of the receipt.
    ResponderDepois("cteRetRecepcaoResult", [=, this] {
        QByteArray protocolos;
        for (size_t i = 0; i < situacoes.size(); ++i) {
            const cte::Conhecimento& conhecimento = componente.Conhecimentos[i];
            // Prepending reverses the order: for two documents the second one's protocol comes
            // first, so a reader that pairs them by position instead of by key fails.
            protocolos.prepend(ProtCTe(conhecimento.NumID(), situacoes[i], conhecimento.CTe.signature.DigestValue));
        }
        return RetornoCTe("retConsReciCTe", 104, Tag("nRec", recibo) + protocolos);
    });
}

void TesteComSefazCTe::ResponderConsulta(const QString& chave, int cStat, const QByteArray& campos)
{
    Responder("cteConsultaCTResult", RetornoCTe("retConsSitCTe", cStat, Tag("chCTe", chave) + campos));
}

cte::Conhecimento& TesteComSefazCTe::Adicionar(cte::TCTe modelo, int numero)
{
    cte::Conhecimento& conhecimento = componente.Conhecimentos.Add();
    conhecimento.CTe = std::move(modelo);
    // The number replaces the model's before the XML is made, because the key is derived from it.
    // Two documents in one test need different numbers.
    conhecimento.CTe.ide.nCT = numero;
    conhecimento.GerarXML();
    return conhecimento;
}

TesteComSefazCTe::Assinado TesteComSefazCTe::AdicionarAssinado(int cStat)
{
    cte::Conhecimento& conhecimento = Adicionar();
    conhecimento.Assinar();
    const QString chave = conhecimento.NumID();
    // The text and the digest are read after Assinar, which fills them in.
    return {conhecimento, chave, conhecimento.XMLOriginal(),
            ProtCTe(chave, cStat, conhecimento.CTe.signature.DigestValue)};
}

void TesteComSefazCTe::TratarErros()
{
    componente.OnGerarLog = [this](const QString& texto) {
        // The log puts its own mark before the component's.
        if (texto.startsWith("ERRO: "))
            erros << texto.sliced(6);
        return true;
    };
}

QByteArray TesteComSefazCTe::Achado(const QString& nome) const
{
    for (const QString& arquivo : Arquivos()) {
        // The slash makes the whole file name match, not just its ending. When nothing matches the
        // result is empty, which the tests take as "not stored".
        if (arquivo.endsWith('/' + nome) || arquivo == nome)
            return LerArquivo(pasta.Caminho(arquivo));
    }
    return {};
}

} // namespace velvora::test
