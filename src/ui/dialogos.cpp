/*
 * Shows messages, questions and file choices as modal Qt dialogs, and turns the exceptions of a
 * task into messages. The notices and the confirmation share Caixa, and each dialog is parented to
 * the window that JanelaAtual finds at that moment. The methods that ask for a text or a path
 * return nullopt when the user cancels, so an empty text remains a real answer. Protegido knows
 * only the Prompts interface, so its messages go to whichever implementation it is given.
 */
#include "ui/dialogos.h"

#include "base/erro.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpressionValidator>

namespace velvora::ui {
namespace {

// A modal window comes first, so that a message raised from it opens above it. Null when no window
// of the application is active, which leaves the dialog without a parent.
QWidget* JanelaAtual()
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : QApplication::activeWindow();
}

int Caixa(QMessageBox::Icon icone, const QString& titulo, const QString& texto,
          QMessageBox::StandardButtons botoes = QMessageBox::Ok)
{
    QMessageBox caixa(icone, titulo, texto, botoes, JanelaAtual());
    // Messages quote names and outside answers, which must never be taken for markup.
    caixa.setTextFormat(Qt::PlainText);
    caixa.setDefaultButton(botoes.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
    return caixa.exec();
}

} // namespace

void Dialogos::Informar(const QString& mensagem)
{
    Caixa(QMessageBox::Information, "Informação", mensagem);
}

void Dialogos::Avisar(const QString& mensagem)
{
    Caixa(QMessageBox::Warning, "Informação", mensagem);
}

void Dialogos::MostrarErro(const QString& mensagem)
{
    Caixa(QMessageBox::Critical, "Erro", mensagem);
}

bool Dialogos::PerguntaConfirmacao(const QString& pergunta)
{
    // Esc counts as No, while Enter takes the default button, Yes.
    return Caixa(QMessageBox::Question, "Confirmação", pergunta, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

std::optional<QString> Dialogos::PedirTexto(const QString& titulo, const QString& rotulo, const QString& inicial,
                                            Entrada entrada)
{
    QInputDialog dialogo(JanelaAtual());
    dialogo.setWindowTitle(titulo);
    dialogo.setLabelText(rotulo);
    dialogo.setTextValue(inicial);
    dialogo.setTextEchoMode(entrada == Entrada::Senha ? QLineEdit::Password : QLineEdit::Normal);
    // Found among the children, as QInputDialog gives no access to its line edit. The pattern
    // takes -1.234,56 and also an empty text, and the caller receives the text unconverted.
    if (auto* caixa = dialogo.findChild<QLineEdit*>(); caixa && entrada == Entrada::Numero) {
        static const QRegularExpression numero(R"(-?[\d.]*(,\d*)?)");
        caixa->setValidator(new QRegularExpressionValidator(numero, caixa));
        caixa->setAlignment(Qt::AlignRight);
    }
    dialogo.resize(360, dialogo.sizeHint().height());
    if (dialogo.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialogo.textValue();
}

std::optional<QString> Dialogos::EscolherCaminho(Escolha escolha, const QString& titulo, const QString& filtro,
                                                 const QString& inicial)
{
    // A proposed file starts in its folder, chosen.
    const QFileInfo proposto(inicial);
    // A path that does not exist counts as a file: for notas/maio.xml the dialog opens in notas
    // with maio.xml filled in, while an existing folder is opened with nothing chosen.
    const bool eArquivo = !inicial.isEmpty() && !proposto.isDir();
    QFileDialog dialogo(JanelaAtual(), titulo, eArquivo ? proposto.absolutePath() : inicial, filtro);
    if (eArquivo)
        dialogo.selectFile(proposto.fileName());
    switch (escolha) {
    case Escolha::AbrirArquivo: dialogo.setFileMode(QFileDialog::ExistingFile); break;
    // The file mode is left alone here, so a name that does not exist yet can be given.
    case Escolha::SalvarArquivo: dialogo.setAcceptMode(QFileDialog::AcceptSave); break;
    case Escolha::Pasta:
        dialogo.setFileMode(QFileDialog::Directory);
        dialogo.setOption(QFileDialog::ShowDirsOnly);
        break;
    }
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return std::nullopt;
    return dialogo.selectedFiles().constFirst();
}

bool Protegido(Prompts& prompts, const std::function<void()>& tarefa)
{
    // The dialog opens after the catch block, so that no event loop runs while an exception is being handled.
    QString mensagem;
    // An error unless the Recusa handler switches it to a warning. The specific handlers stand
    // before std::exception, which would otherwise take whatever derives from it.
    void (Prompts::*mostra)(const QString&) = &Prompts::MostrarErro;
    try {
        tarefa();
        return true;
    } catch (const Abortado&) {
        return false;
    } catch (const Recusa& recusa) {
        mensagem = recusa.Mensagem();
        mostra = &Prompts::Avisar;
    } catch (const std::exception& erro) {
        mensagem = MensagemDe(erro);
    }
    (prompts.*mostra)(mensagem);
    return false;
}

} // namespace velvora::ui
