// What a user sees on the screen, in terms of widgets: the operator's eyes.
#pragma once

#include <QModelIndex>
#include <QStringList>

class QAction;
class QTableView;
class QWidget;

namespace velvora::test::tela {

// Throws `problema` together with the title and text of the window on top.
[[noreturn]] void Falha(const QString& problema);

QWidget* JanelaDoTopo();
// The text of a message or input box; empty for any other window.
QString Mensagem(const QWidget* janela);

QString Legenda(const QWidget& widget);
QString Valor(const QWidget& widget);
QStringList Opcoes(const QWidget& widget);

QWidget* Procura(QWidget& janela, const QString& alvo);
QWidget& Localiza(QWidget& janela, const QString& alvo);
QAction& LocalizaItemDeMenu(QWidget& janela, const QString& item);
// Selects the pages that hold the widget.
void TrazParaFrente(QWidget& widget);

QString Celula(const QModelIndex& indice);
QModelIndex LocalizaCelula(const QTableView& grade, const QString& texto);
int LocalizaColuna(const QTableView& grade, const QString& titulo);

} // namespace velvora::test::tela
