/*
 * Operates the customer register and the address search by keyboard and mouse, as a user would,
 * and checks messages, boxes and saved rows. Addresses come from the local endereco table or from
 * web services, which a local HTTP server plays with scripted replies. Consultas points the
 * program at that server through config.ini, so it has to run before the search that depends on
 * it.
 */
#include "base/arquivos.h"
#include "commercial/cadastros/forms/frm_busca_end.h"
#include "commercial/cadastros/forms/frm_cadastro_cliente.h"
#include "commercial/dm_vidu_dad.h"
#include "support/net/servidor_http.h"
#include "support/pdf/pdf.h"
#include "support/ui/teste_de_janela.h"

namespace velvora {
namespace {

using test::Contem;

// The prefix e is declared here, so content passed in may use it too, as the e:Fault reply does.
QByteArray Envelope(const QByteArray& conteudo)
{
    return R"(<e:Envelope xmlns:e="http://schemas.xmlsoap.org/soap/envelope/"><e:Body>)" + conteudo +
           "</e:Body></e:Envelope>";
}

class JanelasDeClientes : public test::TesteDeJanela {
protected:
    void Consultas(const QString& ajustes)
    {
        AcrescentarAoArquivo(instalacao.Caminho("config.ini"), "\n[CONSULTAS]\n" + ajustes.toUtf8());
    }

    // The checks run when the box is left, hence the Tab after the text.
    void Sai(const QString& campo, const QString& texto)
    {
        operador.Preenche(campo, texto);
        operador.Tecla(Qt::Key_Tab);
    }

    TDmViduDad dados{ctx};
    test::CapturedOutput saida;
    test::ServidorHttp servidor{test::ServidorHttp::Seguranca::Nenhuma};
};

TEST_F(JanelasDeClientes, DocumentCityAndPostalCodeAreChecked)
{
    db.Insert("endereco", {{"CEP", "01310100"}, {"ENDERECO", "AV PAULISTA"}, {"CIDADE", "SAO PAULO"}, {"UF", "SP"}});
    auto& cadastro = operador.Abre<TFrmCadastroCliente>(dados, saida);
    operador.Tecla(Qt::Key_F4);
    EXPECT_THAT(operador.Ok(), Contem("validar o CNPJ ou CPF"));
    // Twelve digits fit neither a CPF (11) nor a CNPJ (14); the second has the right length, but
    // its check digits should be 25.
    for (const char* invalido : {"123456789012", "529.982.247-26"}) {
        Sai("CNPJ/CPF", invalido);
        EXPECT_THAT(operador.Ok(), Contem("Documento informado é inválido"));
    }
    Sai("CNPJ/CPF", "529.982.247-25");
    // The document now passes, so saving stops at the next missing item and puts the focus on its
    // box.
    operador.Tecla(Qt::Key_F4);
    EXPECT_THAT(operador.Ok(), Contem("codigo do município"));
    EXPECT_EQ(operador.Foco(), "Cod.IBGE");
    Sai("Cod.IBGE", "3550308");

    Sai("CEP_END", "01310-100");
    EXPECT_THAT(operador.Ok(), Contem("apenas numeros"));
    Sai("CEP_END", "01310100");
    // Typing on does not take the address found, so ENDERECO stays empty. Return, after the
    // delivery postal code, does take it, which is where AV PAULISTA in the saved row comes from.
    operador.Digita("x");
    EXPECT_EQ(operador.Le("ENDERECO"), "");
    Sai("CEP_END_ENTREGA", "01310100");
    operador.Tecla(Qt::Key_Return);

    // The extra contact is entered and saved from within the register, before the customer's own
    // final F4. The join below finds a row only if both carry the same customer id.
    operador.Tecla(Qt::CTRL | Qt::Key_F2);
    operador.Tecla(Qt::Key_F2);
    operador.Digita("Rui");
    operador.Tecla(Qt::Key_F4);
    operador.Tecla(Qt::Key_F10);
    operador.Tecla(Qt::Key_F4);
    EXPECT_EQ(db.SelectRow("select c.end_entrega, a.nome from contato c join contato_adc a on a.id_contato = c.id"
                           " where c.id = :id",
                           {{"id", cadastro.sIDCliente}})
                  .Values(),
              (QList<Value>{"AV PAULISTA", "Rui"}));
}

// The town chosen in the list names the city and its state too, so that they agree with its code.
TEST_F(JanelasDeClientes, TheMunicipalityLookUpSeeksTheCityAlreadyTypedAndFillsWhatIsChosen)
{
    operador.Abre<TFrmCadastroCliente>(dados, saida);
    // The list holds names in capitals without accents, so the search has to ignore both and
    // accept the beginning of a name.
    operador.Preenche("CIDADE_END", "São Bernardo");
    operador.Escolhe("UF_END", "SP");
    Sai("Cod.IBGE", "");
    EXPECT_EQ(operador.Titulo(), "Localizar Código do Município");
    EXPECT_EQ(operador.Coluna("Município"), QStringList{"SAO BERNARDO DO CAMPO"});
    operador.DuploClique("SAO BERNARDO DO CAMPO");
    EXPECT_EQ(operador.Le("Cod.IBGE"), "3548708");

    // State and city are changed inside the look-up here, so the choice must replace the SP town
    // already in the register.
    Sai("Cod.IBGE", "");
    operador.Escolhe("UF", "RJ");
    operador.Preenche("Cidade", "Niterói");
    operador.Tecla(Qt::Key_Return);
    operador.DuploClique("NITEROI");
    EXPECT_EQ(operador.Le("Cod.IBGE"), "3303302");
    EXPECT_EQ(operador.Le("CIDADE_END"), "NITEROI");
    EXPECT_EQ(operador.Le("UF_END"), "RJ");
}

TEST_F(JanelasDeClientes, AStreetFoundOnTheWebKeepsItsHyphens)
{
    Consultas("URL_LOGRADOURO=" + servidor.Url());
    // Fields are parted by a hyphen with spaces around it; the bare hyphens in Guarda-Mor and
    // Embu-Guaçu belong to the names. The second line also ends in a separator with nothing after
    // it, which must not shift the fields.
    servidor.Responder(Envelope("<r><return>01310-100 - Av. Paulista - Bela Vista - São Paulo - SP\n"
                                "05422-010 - Rua Guarda-Mor - Pinheiros - Embu-Guaçu - SP - </return></r>"));
    operador.Abre<TFrmCadastroCliente>(dados, saida);
    operador.Tecla(Qt::CTRL | Qt::Key_K);
    operador.Escolhe("Opção", "1 - Por Logradouro");
    // The < has to be escaped in the request, or xmllint could not read the name back as "a<b".
    operador.Preenche("Logradouro", "a<b");
    operador.Tecla(Qt::Key_F2);
    EXPECT_EQ(operador.Ok(), "É necessário informar a UF!!!");
    operador.Preenche("UF", "sp");
    operador.Tecla(Qt::Key_F2);
    operador.DuploClique("Pinheiros");

    EXPECT_EQ(operador.Le("CEP_END") + '|' + operador.Le("ENDERECO") + '|' + operador.Le("CIDADE_END"),
              "05422010|RUA GUARDA-MOR|EMBU-GUAÇU");
    // The first request already carries the state, so the search refused for lack of one never
    // reached the server.
    const test::PedidoHttp pedido = servidor.Pedidos().at(0);
    EXPECT_EQ(pedido.Cabecalhos["soapaction"], "\"urn:CEPIntf-ICEP#LogradourosPorNome\"");
    EXPECT_EQ(test::Executar("xmllint", {"--xpath", "concat(//Descricao, //UF)", "-"}, pedido.Corpo).saida.trimmed(),
              "a<bSP");
}

TEST_F(JanelasDeClientes, APostalCodeServiceThatFailsSaysSo)
{
    auto& busca = operador.Abre<TFrmBuscaEnd>(ctx);
    Sai("CEP", "01310100");
    EXPECT_THAT(operador.Ok(), Contem("não foi informado"));

    Consultas("WSDL_CEP=" + servidor.Url("/wsdl"));
    // Each search makes two requests: the WSDL, which names the service's address, and then the
    // call to that address. Both replies must be queued in that order before F2.
    const auto pesquisa = [&](const test::RespostaRoteirizada& resposta) {
        servidor.Responder(R"(<definitions><service name="cepwsdl"><port name="cepwsdlPort"><address location=")" +
                           servidor.Url("/wscep.php").toUtf8() + R"("/></port></service></definitions>)");
        servidor.Responder(resposta);
        operador.Tecla(Qt::Key_F2);
    };
    // The service's own explanation is shown, even though the reply arrives with status 500.
    pesquisa({Envelope("<e:Fault><faultstring>sem crédito</faultstring></e:Fault>"), 500});
    EXPECT_THAT(operador.Ok(), Contem("sem crédito"));
    // This page is well-formed XML, so being able to parse a reply is not enough; it must also
    // have the expected content.
    pesquisa({"<html>manutenção</html>"});
    EXPECT_THAT(operador.Ok(), Contem("não é o XML esperado"));
    EXPECT_TRUE(operador.Linhas().isEmpty());

    // The byte E7 is ç only in the declared ISO-8859-1. The letter after it is written as \x61
    // because a plain "a" would be read as part of the hex escape. The empty district must give an
    // empty cell and not drop the row.
    pesquisa({R"(<?xml version="1.0" encoding="ISO-8859-1"?>)" +
              Envelope("<r><endereco>Pra\xE7\x61 Um</endereco><bairro/><cidade>Rio</cidade><uf>RJ</uf></r>")});
    EXPECT_EQ(operador.Linhas(), (QList<QStringList>{{"01310100", "Praça Um", "Rio", "", "RJ"}}));
    // Closing with F10 picks nothing, even with a row in the list.
    operador.Tecla(Qt::Key_F10);
    EXPECT_EQ(busca.escolhido, EnderecoPostal());
}

} // namespace
} // namespace velvora
