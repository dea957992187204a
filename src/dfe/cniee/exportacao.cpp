// The table of fiscal printers as fixed-width, delimited, XML and HTML files.
#include "base/arquivos.h"
#include "base/pagina_de_codigo.h"
#include "base/texto.h"
#include "dfe/cniee/cniee.h"

namespace velvora::cniee {
namespace {

using Cadastros = std::vector<TVEVaCNIEERegistro>;

// What the formats need to know of a field: `elemento` is its XML tag, `titulo` its HTML heading,
// and `largura` its width in the fixed-width file, where `numerica` chooses zeros as the filling.
struct Coluna {
    const char* elemento;
    const char* titulo;
    int largura;
    bool numerica = false;
};

// The order is that of the output and must match `valores` in Campos, entry by entry. The widths
// add up to 174 characters for a fixed-width line.
constexpr Coluna kColunas[] = {
    {"CodMarca", "Marca", 2},
    {"CodCodModelo", "Modelo", 2},
    {"CodCodVersao", "Versao", 2},
    {"TipoECF", "Tipo ECF", 10},
    {"DescrMarca", "Descrição Marca", 30},
    {"DescrModelo", "Descrição Modelo", 30},
    {"Versao", "Versão", 20},
    {"QtLacresSL", "Qt Lacres SL", 3, true},
    {"QtLacresFab", "Qt Lacres Fab", 3, true},
    {"TemMFD", "MFD", 1},
    {"TemLacreMFD", "Lacre MFD", 1},
    {"AtoAprovacao", "Ato Aprovação", 25},
    {"AtoRegistro", "Ato Registro", 25},
    {"FormatoNumFabricacao", "Formato Número Fabricação", 20},
};

// The charset here is only a declaration; the bytes come from Codificar in Gravar, so the two have
// to be kept in step.
constexpr auto kInicioDoHtml = R"(<html>
<head>
    <meta charset="windows-1252">
    <title>Tabela CNIEE</title>
    <style>
        table { border-collapse: collapse; font: 9pt sans-serif }
        th, td { border: 1px solid silver; padding: 2px 6px }
    </style>
</head>
<body>
    <table>)";

/// The row's values in the order of kColunas, each passed through `formar`.
QStringList Campos(const TVEVaCNIEERegistro& ecf, const std::function<QString(const Coluna&, const QString&)>& formar)
{
    // Matched to kColunas by position alone, and the loop below counts kColunas: a column added
    // there needs its value here at the same place, or the loop reads past the end.
    const QString valores[] = {
        ecf.CodMarca,
        ecf.CodModelo,
        ecf.CodVersao,
        ecf.TipoECF,
        ecf.DescrMarca,
        ecf.DescrModelo,
        ecf.Versao,
        QString::number(ecf.QtLacresSL),
        QString::number(ecf.QtLacresFab),
        ecf.TemMFD,
        ecf.TemLacreMFD,
        ecf.AtoAprovacao,
        ecf.AtoRegistro,
        ecf.FormatoNumFabricacao,
    };
    QStringList campos;
    for (size_t i = 0; i < std::size(kColunas); ++i)
        campos << formar(kColunas[i], valores[i]);
    return campos;
}

// Linhas takes its parameter's type from this function, so every formatter passed to it needs this
// same signature, even where the column goes unused.
QString ComoEsta(const Coluna&, const QString& valor)
{
    return valor;
}

QString Citado(const Coluna&, const QString& valor)
{
    return EntreAspas(valor);
}

// A count of 5 in a column of width 3 becomes "005". The fields have no separator in this format,
// so a reader finds them by width alone.
QString NaLargura(const Coluna& coluna, const QString& valor)
{
    return coluna.numerica ? AjustarZeros(valor, coluna.largura) : AjustarDireita(valor, coluna.largura);
}

QString Elemento(const Coluna& coluna, const QString& valor)
{
    // Both values go in with one arg() call, so a "%1" inside the value stays as text and is not
    // replaced by the tag.
    return QString("<%1>%2</%1>").arg(coluna.elemento, EscaparXml(valor));
}

QString Celula(const Coluna&, const QString& valor)
{
    return "            <td>" + EscaparXml(valor) + "</td>";
}

// One text for each row, so an empty table gives an empty list.
QStringList Linhas(const Cadastros& cadastros, decltype(ComoEsta) formar, const QString& separador)
{
    QStringList linhas;
    for (const TVEVaCNIEERegistro& ecf : cadastros)
        linhas << Campos(ecf, formar).join(separador);
    return linhas;
}

// The whole document is one line, and it has its root element even when there are no rows.
QStringList Xml(const Cadastros& cadastros)
{
    QString xml = R"(<?xml version="1.0" encoding="ISO-8859-1"?><tabelacniee>)";
    for (const QString& campos : Linhas(cadastros, Elemento, {}))
        xml += "<ecf>" + campos + "</ecf>";
    return {xml + "</tabelacniee>"};
}

QStringList Html(const Cadastros& cadastros)
{
    // Split into lines so that Gravar joins them with the same line ends as the rest.
    QStringList linhas = SepararLinhas(QString(kInicioDoHtml));
    linhas << "        <tr>";
    for (const Coluna& coluna : kColunas)
        linhas << QString("            <th>%1</th>").arg(coluna.titulo);
    linhas << "        </tr>";
    for (const TVEVaCNIEERegistro& ecf : cadastros)
        linhas << "        <tr>" << Campos(ecf, Celula) << "        </tr>";
    // The empty last entry makes the file end in two line breaks, as Gravar adds one of its own.
    return linhas << "    </table>"
                  << "</body>"
                  << "</html>"
                  << "";
}

void Gravar(const QString& arquivo, const QStringList& linhas)
{
    // With no lines the file is neither made nor changed. That happens for the text formats of an
    // empty table; XML and HTML always have lines.
    if (!linhas.isEmpty())
        GravarArquivo(arquivo, Codificar(QString(linhas.join("\r\n") + "\r\n")));
}

} // namespace

// The rows are asked for before anything is written, so a table that cannot be opened throws and
// leaves the target as it was. Both exCSV and exDSV separate with commas, but only exDSV puts the
// values in quotes.
void TVEVaCNIEE::Exportar(const QString& arquivo, TVEVaCNIEEExporta tipo)
{
    switch (tipo) {
    case exTXT: return Gravar(arquivo, Linhas(CadastrosAbertos(), NaLargura, {}));
    case exCSV: return Exportar(arquivo, ",");
    case exDSV: return Gravar(arquivo, Linhas(CadastrosAbertos(), Citado, ","));
    case exXML: return Gravar(arquivo, Xml(CadastrosAbertos()));
    case exHTML: return Gravar(arquivo, Html(CadastrosAbertos()));
    }
}

// The delimiter may have any length and stands between values, not after the last one.
void TVEVaCNIEE::Exportar(const QString& arquivo, const QString& delimitador)
{
    Gravar(arquivo, Linhas(CadastrosAbertos(), ComoEsta, delimitador));
}

} // namespace velvora::cniee
