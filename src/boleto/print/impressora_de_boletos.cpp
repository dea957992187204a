/*
 * Lays out all the titles of a component as one document, then sends it to the printer or to a PDF
 * or HTML file. Paginar works out the texts of each title and hands them to the bands of the
 * chosen layout, while the paginator places those on pages. The logo is fetched once and shared by
 * the titles. Output starts only after the last title is laid out.
 */
#include "boleto/print/impressora_de_boletos.h"

#include "base/arquivos.h"
#include "boleto/boleto.h"
#include "boleto/print/vias.h"
#include "report/export.h"
#include "report/paginator.h"

#include <QFileInfo>

namespace velvora::boleto {
namespace {

using namespace report;

QString TituloDoDocumento(const TVEVaBoleto& boleto)
{
    const TVEVaCedente& cedente = boleto.Cedente;
    return "Boleto - " + boleto.Banco->Nome + " Ag:" + cedente.Agencia() + "-" + cedente.AgenciaDigito +
           " Conta:" + cedente.Conta() + "-" + cedente.ContaDigito;
}

void AdicionarPaginaPadrao(Paginator& paginas, const DadosDoBoleto& dados, bool comComprovante)
{
    // Starts a page for each title, so its parts stay together. With the delivery receipt they
    // take 54 + 109 + 123 = 286 mm of A4's 297.
    paginas.BreakPage();
    if (comComprovante)
        paginas.Add(ComprovanteDeEntrega(dados));
    paginas.Add(ReciboDoPagador(dados));
    paginas.Add(FichaDeCompensacao(dados));
}

} // namespace

void ImpressoraDeBoletos::Emitir(const TVEVaBoleto& boleto, TVEVaBoletoFCFiltro destino)
{
    const Document documento = Paginar(boleto);
    switch (destino) {
    // No file is wanted, so the pages go to the output given at construction; the preview, dialog,
    // printer and copy settings count only here.
    case fiNenhum:
        saida_.Print(
            documento,
            {.preview = MostrarPreview, .dialog = MostrarSetup, .printer = PrinterName, .copies = NumCopias()});
        break;
    case fiPDF: SavePdf(documento, ArquivoDeSaida(fiPDF)); break;
    case fiHTML: SaveHtml(documento, ArquivoDeSaida(fiHTML)); break;
    }
}

Document ImpressoraDeBoletos::Paginar(const TVEVaBoleto& boleto) const
{
    const bool carne = LayOut == lCarne;
    // The margins leave the widths that the bands are drawn for: 210 - 5 - 5 = 200 mm for the
    // booklet, 210 - 4 - 3 = 203 mm for the standard layout.
    Paginator paginas(carne ? Paper::A4({5, 2, 5, 0}) : Paper::A4({4, 5, 3, 5}));
    if (!carne && !SoftwareHouse.isEmpty()) {
        paginas.background = [this](Band& folha, PageNumber) {
            folha.RotatedText({1.6, 110}, -90, SoftwareHouse, Style(5.5).Center());
        };
    }

    const QImage logo = CarregaLogo(boleto.Banco->Numero);
    qint64 feitos = 0;
    for (const TVEVaTitulo& titulo : boleto.ListadeBoletos) {
        const DadosDoBoleto dados(boleto, titulo, logo);
        if (carne)
            paginas.Add(FolhaDeCarne(dados));
        else
            AdicionarPaginaPadrao(paginas, dados, LayOut == lPadraoEntrega);
        if (MostrarProgresso)
            OnProgresso("Preparando boletos", ++feitos, std::ssize(boleto.ListadeBoletos));
    }
    return paginas.Finish(TituloDoDocumento(boleto));
}

QImage ImpressoraDeBoletos::CarregaLogo(int numeroBanco) const
{
    QImage logo;
    // A handler replaces the file search altogether. Without one, only the file name of
    // ArquivoLogo is used, looked for from DirLogo(); when nothing is found the image stays null.
    if (OnObterLogo)
        OnObterLogo(logo, numeroBanco);
    else if (const QString arquivo = ProcurarArquivo(DirLogo(), QFileInfo(ArquivoLogo()).fileName());
             !arquivo.isEmpty())
        logo.load(arquivo);
    return logo;
}

} // namespace velvora::boleto
