// Asking the IBPT's web service for the rates of one product or service.
#include "dfe/ibpt/ibptax.h"

#include "base/documentos/validador.h"
#include "base/numeros.h"
#include "base/pagina_de_codigo.h"
#include "base/texto.h"
#include "dfe/net/http.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace velvora {

namespace {

void Exigir(const QString& valor, const QString& mensagem)
{
    if (valor.trimmed().isEmpty())
        throw EVEVaIBPTax(mensagem);
}

QString Codificado(const QString& valor)
{
    return QString::fromLatin1(Codificar(valor.trimmed()).toPercentEncoding());
}

// Nothing for a blank value.
QString Parametro(const char* nome, const QString& valor)
{
    return valor.trimmed().isEmpty() ? QString() : QString("&%1=%2").arg(nome, Codificado(valor));
}

QString ParametrosDoItem(const QString& descricao, const QString& unidade, double valorUnitario)
{
    return Parametro("descricao", descricao) + Parametro("unidadeMedida", unidade) +
           Parametro("valor", valorUnitario > 0 ? FormatarMilhar(valorUnitario) : QString());
}

// The service writes codes and rates now as numbers, now as texts.
class Resposta {
public:
    explicit Resposta(const QString& json)
    {
        const QJsonDocument documento = QJsonDocument::fromJson(json.toUtf8());
        if (!documento.isObject())
            throw EVEVaIBPTax("A resposta do serviço do IBPT não é o JSON esperado.");
        campos_ = documento.object();
    }

    QString Texto(const char* nome) const { return campos_[nome].toVariant().toString(); }
    double Numero(const char* nome) const { return campos_[nome].toDouble(LerDouble(Texto(nome)).value_or(0)); }

private:
    QJsonObject campos_;
};

} // namespace

TVEVaIBPTaxProdutoDTO TVEVaIBPTax::API_ConsultarProduto(const QString& ncm, const QString& uf, int excecao,
                                                        const QString& codigoProprio, const QString& descricao,
                                                        const QString& unidade, double valorUnitario,
                                                        const QString& gtin) const
{
    ConferirCredenciais();
    Exigir(ncm, "NCM não foi informado.");
    Exigir(uf, "UF não foi informado.");
    if (excecao < 0)
        throw EVEVaIBPTax("Informe 0 quando não houver exceção ou o código da exceção.");

    const QString json =
        Consultar("produto", Parametro("codigo", ncm) + Parametro("uf", uf) +
                                 Parametro("ex", QString::number(excecao)) + Parametro("codigoInterno", codigoProprio) +
                                 ParametrosDoItem(descricao, unidade, valorUnitario) + Parametro("gtin", gtin));
    const Resposta resposta(json);
    return {.Codigo = resposta.Texto("Codigo"),
            .UF = resposta.Texto("UF"),
            .EX = resposta.Texto("EX").toInt(),
            .Descricao = resposta.Texto("Descricao"),
            .Nacional = resposta.Numero("Nacional"),
            .Estadual = resposta.Numero("Estadual"),
            .Importado = resposta.Numero("Importado"),
            .JSON = json};
}

TVEVaIBPTaxServicoDTO TVEVaIBPTax::API_ConsultarServico(const QString& nbsOuLc116, const QString& uf,
                                                        const QString& descricao, const QString& unidade,
                                                        double valorUnitario) const
{
    ConferirCredenciais();
    Exigir(nbsOuLc116, "Código NBS/LC-116 não foi informado.");
    Exigir(uf, "UF não foi informado.");

    const QString json = Consultar("servico", Parametro("codigo", nbsOuLc116) + Parametro("uf", uf) +
                                                  ParametrosDoItem(descricao, unidade, valorUnitario));
    const Resposta resposta(json);
    return {.Codigo = resposta.Texto("Codigo"),
            .UF = resposta.Texto("UF"),
            .Descricao = resposta.Texto("Descricao"),
            .Tipo = resposta.Texto("Tipo"),
            .Nacional = resposta.Numero("Nacional"),
            .Estadual = resposta.Numero("Estadual"),
            .Municipal = resposta.Numero("Municipal"),
            .Importado = resposta.Numero("Importado"),
            .JSON = json};
}

void TVEVaIBPTax::ConferirCredenciais() const
{
    Exigir(Token, "Token não foi configurado no componente VEVaIBPTax.");
    Exigir(CNPJEmpresa, "CNPJ não foi configurado no componente VEVaIBPTax.");
    if (!ValidarCNPJ(CNPJEmpresa).isEmpty())
        throw EVEVaIBPTax("CNPJ configurado é inválido.");
}

QString TVEVaIBPTax::Consultar(const QString& recurso, const QString& parametros) const
{
    Exigir(URLServico, "O endereço do serviço do IBPT não foi configurado.");
    const QString endereco = URLServico + "/api/deolhonoimposto/" + recurso;
    const QString token = Codificado(Token);
    const QString url = endereco + "?token=" + token + Parametro("cnpj", SomenteNumeros(CNPJEmpresa)) + parametros;
    try {
        return net::ExigirSucesso(net::HttpGet(url, Conexao), url).Texto();
    } catch (const net::ErroDeRede& falha) {
        // The query tells what was asked, but the token stays out, even where the server's answer repeats it.
        QString mensagem = falha.Mensagem().replace(endereco + "\r\n", url + "\r\n");
        throw net::ErroDeRede(mensagem.replace(token, "***").replace(Token.trimmed(), "***"), falha.CodigoHttp,
                              falha.CodigoInterno);
    }
}

} // namespace velvora
