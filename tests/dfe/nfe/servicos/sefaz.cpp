/*
 * Makes up the XML that a state's services answer with and hands it to the loopback authority, so
 * that a test can take the component from sending a batch to consulting a note. Free functions
 * write the fragments, Retorno wraps them in an answer's root, and the fixture's methods register
 * the result under the service's result element. An answer has to be registered before the
 * component's call that asks for it. The batch's and the consultation's protocols take key and
 * digest from the note itself, so they agree with what was signed.
 */
#include "sefaz.h"

#include "base/arquivos.h"
#include "base/texto.h"

#include <QDir>

namespace velvora::test {
namespace {

constexpr const char* kMomento = "2024-03-15T10:31:00-03:00";

} // namespace

// A root that is neither of the two named below goes out as version 3.10, whatever layout the
// test's note has.
QByteArray Retorno(const QByteArray& raiz, int cStat, const QByteArray& campos)
{
    // The events' answers and the distribution's have layouts of their own.
    const char* versao = raiz == "retEnvEvento" ? "1.00" : raiz == "retDistDFeInt" ? "1.01" : "3.10";
    return RetornoDeAutoridade(nfe::kNameSpaceNFe, versao, raiz, cStat, campos);
}

QByteArray ProtNFe(const QString& chave, int cStat, const QString& digest)
{
    return R"(<protNFe versao="3.10"><infProt><tpAmb>2</tpAmb><verAplic>SP_1</verAplic>)" + Tag("chNFe", chave) +
           Tag("dhRecbto", kMomento) + Tag("nProt", kProtocolo) + Tag("digVal", digest) +
           Tag("cStat", QString::number(cStat)) + Tag("xMotivo", QString("Uso <%1> & tal").arg(cStat)) +
           "</infProt></protNFe>";
}

QByteArray RetEvento(const QString& chave, int cStat, const QString& tipo, int sequencia)
{
    return R"(<retEvento versao="1.00"><infEvento><tpAmb>2</tpAmb><verAplic>SP_1</verAplic><cOrgao>35</cOrgao>)" +
           Tag("cStat", QString::number(cStat)) + Tag("xMotivo", QString("Evento %1").arg(cStat)) +
           Tag("chNFe", chave) + (tipo.isEmpty() ? QByteArray() : Tag("tpEvento", tipo)) +
           (sequencia == 0 ? QByteArray() : Tag("nSeqEvento", QString::number(sequencia))) +
           Tag("dhRegEvento", kMomento) + Tag("nProt", kProtocoloDoEvento) + "</infEvento></retEvento>";
}

QString SchemasQueTomamOsProcessados(const QString& pasta, const QTemporaryDir& destino)
{
    const QString copia = SchemasSem(pasta, "proc", destino);
    if (copia.isEmpty())
        return {};
    // The schema written here still fixes the root's name and namespace, but takes any children
    // and attributes: "skip" leaves them unvalidated, and minOccurs 0 lets the root be empty.
    const auto tomaTudo = [&](const char* elemento, const char* arquivo) {
        GravarArquivo(
            QDir(copia).filePath(arquivo),
            QByteArray(R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" )"
                       R"(targetNamespace="http://www.portalfiscal.inf.br/nfe" elementFormDefault="qualified">)"
                       R"(<xs:element name=")") +
                elemento +
                R"("><xs:complexType><xs:sequence>)"
                R"(<xs:any namespace="##any" processContents="skip" minOccurs="0" maxOccurs="unbounded"/>)"
                R"(</xs:sequence><xs:anyAttribute processContents="skip"/></xs:complexType></xs:element>)"
                "</xs:schema>");
    };
    for (const char* arquivo : {"procNFe_v2.00.xsd", "procNFe_v3.10.xsd", "procNFe_v4.00.xsd"})
        tomaTudo("nfeProc", arquivo);
    tomaTudo("procEventoNFe", "procEventoNFe_v1.00.xsd");
    return copia;
}

void TesteComSefaz::SetUp()
{
    conf.Arquivos.PathSchemas = DadoCompartilhado("schemas/nfe");
    // GTEST_SKIP returns from SetUp here, so the certificate and the table of services are not
    // set, and the test's body does not run.
    if (conf.Arquivos.PathSchemas.isEmpty())
        GTEST_SKIP() << "the published NF-e schemas are not beside the repository";
    InstalarCertificado(componente);
    conf.WebServices.Params =
        TabelaDeServicos({"NFe_SP_H", "NFCe_SP_H", "NFe_BA_H", "NFe_AN_H", "NFe_SVC-AN_H"},
                         {"NfeStatusServico_3.10", "NfeAutorizacao_3.10", "NfeRetAutorizacao_3.10", "NfeRecepcao_2.00",
                          "NfeRetRecepcao_2.00", "NfeConsultaProtocolo_3.10", "NfeInutilizacao_3.10",
                          "NfeConsultaCadastro_2.00", "RecepcaoEvento_1.00", "NfeConsultaDest_1.01",
                          "NfeDownloadNF_1.00", "AdministrarCSCNFCe_1.00", "NFeDistribuicaoDFe_1.01"},
                         "URL-QRCode=https://qrcode.invalid/consulta\n");
    // A fixed offset, the same as that of kMomento, instead of one taken from the machine's own
    // zone.
    conf.WebServices.TimeZoneConf = {dfe::tzManual, "-03:00"};
}

void TesteComSefaz::ReceberLote()
{
    Responder("nfeAutorizacaoLoteResult",
              Retorno("retEnviNFe", 103, "<infRec>" + Tag("nRec", kRecibo) + "<tMed>1</tMed></infRec>"));
}

void TesteComSefaz::ProcessarLote(std::vector<int> situacoes)
{
    // The answer is built when the function runs, not at this call, so a note signed in the
    // meantime gives its final key and digest. The statuses are captured by copy because the
    // parameter is gone by then.
    ResponderDepois("nfeRetAutorizacaoResult", [=, this] {
        QByteArray protocolos;
        for (size_t i = 0; i < situacoes.size(); ++i) {
            const nfe::NotaFiscal& nota = componente.NotasFiscais[i];
            // Prepending reverses the order: statuses {100, 301} put the second note's protocol
            // first, so a reading has to match protocols by key and not by position. The list
            // needs at least as many notes as there are statuses.
            protocolos.prepend(ProtNFe(nota.NumID(), situacoes[i], nota.NFe.signature.DigestValue));
        }
        return Retorno("retConsReciNFe", 104, Tag("nRec", kRecibo) + protocolos);
    });
}

void TesteComSefaz::ResponderConsulta(const nfe::NotaFiscal& nota, int cStat, const QByteArray& eventos)
{
    // Only the root takes cStat; the protocol inside stays at 100. The digest is read now, so the
    // note must be signed before this call.
    Responder(
        "nfeConsultaNF2Result",
        Retorno("retConsSitNFe", cStat,
                Tag("chNFe", nota.NumID()) + ProtNFe(nota.NumID(), 100, nota.NFe.signature.DigestValue) + eventos));
}

void TesteComSefaz::ResponderEventos(const QByteArray& registros, int cStat)
{
    Responder("nfeRecepcaoEventoResult", Retorno("retEnvEvento", cStat, registros));
}

nfe::NotaFiscal& TesteComSefaz::Adicionar(nfe::TNFe modelo, int numero)
{
    nfe::NotaFiscal& nota = componente.NotasFiscais.Add();
    nota.NFe = std::move(modelo);
    // The number is part of the access key, so it is set before GerarXML.
    nota.NFe.Ide.nNF = numero;
    nota.GerarXML();
    return nota;
}

nfe::NotaFiscal& TesteComSefaz::Autorizada()
{
    nfe::NotaFiscal& nota = Adicionar();
    ReceberLote();
    // The single status goes to the note at index 0, which is the one just added only if the list
    // was empty before.
    ProcessarLote({100});
    componente.Enviar(1);
    return nota;
}

void TesteComSefaz::TratarErros()
{
    componente.OnGerarLog = [this](const QString& texto) {
        if (texto.startsWith("ERRO: "))
            erros << texto;
        return true;
    };
}

} // namespace velvora::test
