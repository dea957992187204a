/*
 * Turns a scene's windows and print jobs into files whose names start with the scene's prefix. A
 * window with tabs gives a picture for each visible page, tabs within tabs included, with the page
 * titles joined into the name.
 */
#include "gallery/galeria.h"

#include "base/texto.h"
#include "report/export.h"

#include <QTabWidget>

namespace velvora::galeria {
namespace {

QString NomeDeArquivo(const QString& texto)
{
    // Accents go before the split, because \W would break a word at them. "Regime Apuração Contr."
    // becomes regime-apuracao-contr, and the final dot leaves no empty part.
    return TirarAcentos(RetiraAtalho(texto)).toLower().split(QRegularExpression("\\W+"), Qt::SkipEmptyParts).join('-');
}

} // namespace

void Estudio::Foto(const QString& detalhe)
{
    QWidget* janela = operador.JanelaDoTopo();
    if (!janela || janela->windowTitle() == "Erro")
        throw Erro("No window to photograph. " + operador.Mensagem());
    FotografaAbas(*janela, detalhe.isEmpty() ? prefixo_ : prefixo_ + '-' + NomeDeArquivo(detalhe));
    // expandedTo takes the larger of each side, so excess in one direction is enough to differ:
    // 1400 by 700 becomes 1400 by 768. The pictures are already saved when this throws.
    if (janela->size().expandedTo(test::telaDeReferencia) != test::telaDeReferencia)
        throw Erro(QString("%1 takes %2 by %3.").arg(janela->windowTitle()).arg(janela->width()).arg(janela->height()));
}

void Estudio::Foto(QWidget& janela) const
{
    if (!janela.grab().save(prefixo_ + ".png"))
        throw Erro("Could not write " + prefixo_ + ".png");
}

void Estudio::SalvaRelatorios() const
{
    // The first PDF has the bare prefix, the second ends in -2.
    for (size_t i = 0; i < saida.jobs.size(); ++i)
        report::SavePdf(saida.jobs[i].document, prefixo_ + (i ? QString("-%1").arg(i + 1) : QString()) + ".pdf");
}

void Estudio::FotografaAbas(QWidget& conteudo, const QString& nome)
{
    auto* abas = conteudo.findChild<QTabWidget*>();
    if (!abas) {
        operador.Fotografa(nome + ".png");
        return;
    }
    const int inicial = abas->currentIndex();
    for (int i = 0; i < abas->count(); ++i) {
        if (!abas->isTabVisible(i))
            continue;
        operador.Executa([=] { abas->setCurrentIndex(i); });
        FotografaAbas(*abas->widget(i), nome + '-' + NomeDeArquivo(abas->tabText(i)));
    }
    // Turns back to the page that was showing, so the scene goes on where it left off.
    operador.Executa([=] { abas->setCurrentIndex(inicial); });
}

} // namespace velvora::galeria
