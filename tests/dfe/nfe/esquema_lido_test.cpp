// Notes made from the published NF-e schemas alone, in every optional shape (the generator of the CT-e's tests,
// which knows nothing of our code), are read without one element refused for standing where the layout does not
// have it: whatever the schema allows at a place, the reader knows there, kept or not.
#include "../cte/gerador_de_esquema.h"

#include "dfe/erro.h"
#include "dfe/nfe/leitor.h"
#include "support/fixtures.h"

namespace velvora::test {
namespace {

constexpr const char* kNsNFe = "http://www.portalfiscal.inf.br/nfe";
constexpr const char* kNsAssinatura = "http://www.w3.org/2000/09/xmldsig#";

/// A signature of the published form, where the gate allows it; nothing here checks its values.
No Assinatura()
{
    const auto ds = [](const QByteArray& nome, std::vector<No> filhos = {}, QString texto = {}) {
        return Elemento(kNsAssinatura, nome, std::move(filhos), std::move(texto));
    };
    return ds("Signature",
              {ds("SignedInfo", {ds("Reference", {ds("DigestValue", {}, "ZA==")})}), ds("SignatureValue", {}, "YQ==")});
}

struct Esquema {
    const char* pasta;
    const char* arquivo;
};

/// Every refusal of an element that the layout does not have where it stands, each with the shape that gave it.
QStringList ElementosRecusados(const Esquema& esquema, const QByteArray& raiz)
{
    Esquemas esquemas(DadoCompartilhado(esquema.pasta));
    esquemas.Carregar(esquema.arquivo);
    Gerador gerador(esquemas, 55);
    gerador.proprios["Signature"] = [] { return Assinatura(); };
    // The pattern of the QR code's address is beyond the generator; any text of it will do here.
    gerador.proprios["infNFeSupl"] = [&] {
        return Elemento(kNsNFe, "infNFeSupl",
                        {Elemento(kNsNFe, "qrCode", {}, "https://qrcode"), Elemento(kNsNFe, "urlChave")});
    };

    QStringList recusas;
    int lidos = 0;
    const auto ler = [&](const QString& forma, const Variante& variante) {
        No documento = gerador.Gerar(raiz, variante);
        const QString chave = gerador.Chave(gerador.Cnpj(), "55");
        documento.Procurar("infNFe")->DefinirAtributo("Id", "NFe" + chave);
        if (No* referencia = documento.Procurar("Reference"))
            referencia->DefinirAtributo("URI", "#NFe" + chave);
        if (No* protocolo = documento.Procurar("infProt"))
            protocolo->Filho("chNFe")->texto = chave;
        nfe::TNFe nota;
        try {
            nfe::TNFeR(nota).LerXml(Serializar(documento));
            ++lidos;
        } catch (const Erro& erro) {
            if (erro.Mensagem().contains("não é nenhum dos que o leiaute tem"))
                recusas << forma + ": " + erro.Mensagem();
        }
    };
    ler("full", {});
    const std::vector<Decisao> decisoes = gerador.decisoes;
    for (int turno = 1; turno <= 24; ++turno)
        ler("full, turn " + QString::number(turno), {.turno = turno});
    for (const Decisao& decisao : decisoes) {
        for (int ramo = 1; ramo < decisao.ramos; ++ramo)
            ler(decisao.descricao + " #" + QString::number(ramo), {.virada = decisao.id, .ramo = ramo});
    }
    // Most shapes read whole; those that do not are refused for a value that only a real note would have right.
    EXPECT_GT(lidos, 0) << esquema.arquivo;
    return recusas;
}

TEST(EsquemaLido, EveryElementThatThePublishedSchemasAllowIsKnownAtItsPlace)
{
    if (DadoCompartilhado("schemas/nfe").isEmpty())
        GTEST_SKIP() << "the published schemas are not beside the repository";
    for (const Esquema esquema : {Esquema{"schemas/nfe", "nfe_v4.00.xsd"}, Esquema{"schemas/nfe", "nfe_v3.10.xsd"}})
        EXPECT_EQ(ElementosRecusados(esquema, "NFe"), QStringList()) << esquema.arquivo;
    EXPECT_EQ(ElementosRecusados({"schemas/nfe", "procNFe_v4.00.xsd"}, "nfeProc"), QStringList());
}

} // namespace
} // namespace velvora::test
