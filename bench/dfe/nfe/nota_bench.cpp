// The largest note that the layout allows, against what libxml2 and xmlsec alone need for the same bytes.
#include "dfe/nfe/componente.h"
#include "dfe/seguranca/assinatura_xml.h"
#include "dfe/seguranca/dono.h"
#include "support/dfe/juizes.h"
#include "support/fixtures.h"
#include "support/goal.h"
#include "support/net/certificados_de_teste.h"
#include "support/nfe/notas.h"

#include <libxml/xmlschemas.h>
#include <xmlsec/openssl/evp.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmltree.h>

namespace velvora::nfe {
namespace {

constexpr int kItens = 990;

const Certificado& CertificadoDaEmpresa()
{
    static const Certificado certificado =
        Certificado::Abrir(test::AutoridadeDeTeste::Padrao().EmitirPfx(), test::PedidoDeCertificado().Senha);
    return certificado;
}

QString Schema()
{
    return test::DadoCompartilhado("schemas/nfe/nfe_v3.10.xsd");
}

const QByteArray& NotaAssinada()
{
    static const QByteArray xml = [] {
        TNFe nota = test::NotaDeExemplo(kItens);
        TNFeW escritor(nota);
        escritor.GerarXml();
        return AssinarXml(escritor.Gerador.ArquivoFormatoXML, {"NFe", "infNFe"}, CertificadoDaEmpresa());
    }();
    return xml;
}

Dono<xmlDoc, &xmlFreeDoc> Analisar(const QByteArray& xml)
{
    return Dono<xmlDoc, &xmlFreeDoc>(xmlReadMemory(xml.constData(), static_cast<int>(xml.size()), nullptr, nullptr, 0));
}

void Ler(benchmark::State& state)
{
    const QByteArray& xml = NotaAssinada();
    TVEVaNFe componente({});
    for (auto _ : state) {
        componente.NotasFiscais.Clear();
        componente.NotasFiscais.LoadFromString(xml);
    }
}

void SoAnalisar(benchmark::State& state)
{
    const QByteArray& xml = NotaAssinada();
    for (auto _ : state)
        benchmark::DoNotOptimize(Analisar(xml));
}

void Emitir(benchmark::State& state)
{
    if (Schema().isEmpty())
        return state.SkipWithError("the published schemas are not beside the repository");
    TVEVaNFe componente({});
    test::InstalarCertificado(componente);
    componente.Configuracoes.Arquivos.PathSchemas = QFileInfo(Schema()).path();
    componente.Configuracoes.Arquivos.Salvar = false;
    NotaFiscal& nota = componente.NotasFiscais.Add();
    nota.NFe = test::NotaDeExemplo(kItens);
    nota.Validar();
    for (auto _ : state) {
        nota.Assinar();
        nota.Validar();
    }
}

/// Signs again over the note's own Signature element, which serves as the template.
bool AssinarNaArvore(xmlDoc* documento)
{
    xmlNode* raiz = xmlDocGetRootElement(documento);
    const xmlChar* ids[] = {xmlSecAttrId, nullptr};
    xmlSecAddIDs(documento, xmlFirstElementChild(raiz), ids);

    const Dono<xmlSecDSigCtx, &xmlSecDSigCtxDestroy> contexto(xmlSecDSigCtxCreate(nullptr));
    contexto->signKey = xmlSecKeyCreate();
    EVP_PKEY_up_ref(CertificadoDaEmpresa().Chave());
    xmlSecKeySetValue(contexto->signKey, xmlSecOpenSSLEvpKeyAdopt(CertificadoDaEmpresa().Chave()));
    return xmlSecDSigCtxSign(contexto.get(), xmlLastElementChild(raiz)) == 0;
}

void SoAssinarEValidar(benchmark::State& state)
{
    if (Schema().isEmpty())
        return state.SkipWithError("the published schemas are not beside the repository");
    const QByteArray& xml = NotaAssinada();
    const Dono<xmlSchemaParserCtxt, &xmlSchemaFreeParserCtxt> leitura(xmlSchemaNewParserCtxt(qPrintable(Schema())));
    const Dono<xmlSchema, &xmlSchemaFree> schema(xmlSchemaParse(leitura.get()));
    for (auto _ : state) {
        const auto documento = Analisar(xml);
        const Dono<xmlSchemaValidCtxt, &xmlSchemaFreeValidCtxt> validacao(xmlSchemaNewValidCtxt(schema.get()));
        if (!AssinarNaArvore(documento.get()) || xmlSchemaValidateDoc(validacao.get(), documento.get()) != 0)
            return state.SkipWithError("the note could not be signed and validated");
    }
}

const bench::Goal leitura{"nfe.read", 2, Ler, SoAnalisar};
const bench::Goal emissao{"nfe.issue", 1.5, Emitir, SoAssinarEValidar};

} // namespace
} // namespace velvora::nfe
