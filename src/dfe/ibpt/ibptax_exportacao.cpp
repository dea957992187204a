// Writing the table in other forms.
#include "dfe/ibpt/ibptax.h"

#include "base/arquivos.h"
#include "base/numeros.h"
#include "base/pagina_de_codigo.h"
#include "base/texto.h"

namespace velvora {

namespace {

constexpr char fimDeLinha[] = "\r\n";

constexpr char inicioDoHtml[] =
    "<html>\r\n"
    "<head>\r\n"
    "    <meta charset=\"windows-1252\">\r\n"
    "    <title>Tabela Imposto no Cupom</title>\r\n"
    "    <style>table { border-collapse: collapse; } th, td { border: 1px solid #999; padding: 2px 6px; }</style>\r\n"
    "</head>\r\n"
    "<body>\r\n"
    "    <table>\r\n"
    "        <tr><th>NCM</th><th>Exceção</th><th>Tabela</th><th>Aliq. Federal Nacional</th>"
    "<th>Aliq. Federal Importado</th><th>Aliq. Estadual</th><th>Aliq. Municipal</th><th>Descrição</th></tr>\r\n";
constexpr char fimDoHtml[] = "    </table>\r\n</body>\r\n</html>\r\n\r\n";

constexpr const char* elementosDoXml[] = {"ncm",        "ex",      "tabela",  "aliqFedNac",
                                          "aliqFedImp", "aliqEst", "aliqMun", "descricao"};

std::array<double, 4> Aliquotas(const TVEVaIBPTaxRegistro& item)
{
    return {item.FederalNacional, item.FederalImportado, item.Estadual, item.Municipal};
}

// With no more decimals than it needs.
QString Curto(double numero, QChar separador = '.')
{
    return FormatarNumero(u"0.##########", numero).replace(',', separador);
}

QStringList Campos(const TVEVaIBPTaxRegistro& item, QChar separadorDecimal = '.')
{
    QStringList campos{item.NCM, item.Excecao, QString::number(item.Tabela)};
    for (const double aliquota : Aliquotas(item))
        campos << Curto(aliquota, separadorDecimal);
    return campos << item.Descricao;
}

QStringList Citados(QStringList campos)
{
    for (QString& campo : campos)
        campo = EntreAspas(campo);
    return campos;
}

QString LinhaTxt(const TVEVaIBPTaxRegistro& item)
{
    QString linha =
        AjustarDireita(item.NCM, 10) + AjustarDireita(item.Excecao, 2) + QString::number(item.Tabela).left(1);
    for (const double aliquota : Aliquotas(item))
        linha += AjustarZeros(Escalar(aliquota, 2, Arredondamento::Truncar), 4);
    return linha + AjustarDireita(item.Descricao, 400) + fimDeLinha;
}

QString LinhaDsv(const TVEVaIBPTaxRegistro& item)
{
    return Citados(Campos(item)).join(',') + fimDeLinha;
}

QString LinhaXml(const TVEVaIBPTaxRegistro& item)
{
    const QStringList campos = Campos(item);
    QString elementos;
    for (qsizetype i = 0; i < campos.size(); ++i)
        elementos += QString("<%1>%2</%1>").arg(elementosDoXml[i], EscaparXml(campos[i]));
    return "<imposto>" + elementos + "</imposto>";
}

QString LinhaHtml(const TVEVaIBPTaxRegistro& item)
{
    QString celulas;
    for (const QString& campo : Campos(item, ','))
        celulas += "            <td>" + EscaparXml(campo) + "</td>\r\n";
    return "        <tr>\r\n" + celulas + "        </tr>\r\n";
}

void Gravar(const QString& arquivo, const std::vector<TVEVaIBPTaxRegistro>& itens, auto linhaDe, QString inicio = {},
            const QString& fim = {})
{
    QString texto = std::move(inicio);
    for (const TVEVaIBPTaxRegistro& item : itens)
        texto += linhaDe(item);
    GravarArquivo(arquivo, Codificar(texto + fim));
}

} // namespace

void TVEVaIBPTax::Exportar(const QString& arquivo, TVEVaIBPTaxExporta tipo) const
{
    switch (tipo) {
    case exTXT: return Gravar(arquivo, ItensAbertos(), LinhaTxt);
    case exCSV: return Exportar(arquivo, ";", true);
    case exDSV: return Gravar(arquivo, ItensAbertos(), LinhaDsv);
    case exXML:
        return Gravar(arquivo, ItensAbertos(), LinhaXml, R"(<?xml version="1.0" encoding="ISO-8859-1"?><IBPTax>)",
                      "</IBPTax>\r\n");
    case exHTML: return Gravar(arquivo, ItensAbertos(), LinhaHtml, inicioDoHtml, fimDoHtml);
    }
}

void TVEVaIBPTax::Exportar(const QString& arquivo, const QString& delimitador, bool entreAspas) const
{
    Gravar(arquivo, ItensAbertos(), [&](const TVEVaIBPTaxRegistro& item) -> QString {
        return (entreAspas ? Citados(Campos(item)) : Campos(item)).join(delimitador) + delimitador + fimDeLinha;
    });
}

} // namespace velvora
