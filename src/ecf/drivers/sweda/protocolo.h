// The Sweda text protocol, which needs no driver: the frame ESC "." command "}", the end of a reply, what a reply says
// (a success and its sequence, a refusal and its code, the printer's three status characters), the lines of a long
// answer, and the generation that a model letter and a firmware version make.
#pragma once

#include <QByteArrayList>
#include <QString>

namespace velvora::ecf::sweda {

/// In this order, which the operations compare.
enum class TVEVaECFSwedaVersao { swdNenhum, swdA, swdB, swdC, swdD, swdST };

QByteArray MontaFrameSweda(const QByteArray& comando);
/// A caller's text without the bytes that end or restart a frame: "}" and ESC become blanks.
QByteArray SemControlesSweda(QByteArray texto);
bool RespostaCompletaSweda(const QByteArray& resposta);
/// Without the noise before it and the line end after it; silence reads as a time-out refusal.
QByteArray LimparRespostaSweda(const QByteArray& recebido);

struct RespostaSweda {
    QString erro;            ///< empty when the command went through
    QByteArray codigo;       ///< of a refusal, or "P" and the status characters
    QByteArray sequencia;    ///< of a success
    bool fimDePapel = false; ///< the command was not carried out for lack of paper
    bool poucoPapel = false; ///< it was, and the paper is ending
};

/// `ultimaSequencia` is that of the last success; on model letter "B" the middle status character means nothing.
RespostaSweda DecodificarRespostaSweda(const QByteArray& resposta, const QByteArray& ultimaSequencia, char modelo);

/// The parts of a long answer, as the repeated questions gathered them, in lines without their sequence fields.
QByteArrayList LinhasDaRespostaLonga(QByteArray texto);

/// "7000-III" and the other families, by model letter.
QString FamiliaSweda(char letra);

struct GeracaoSweda {
    TVEVaECFSwedaVersao versao = TVEVaECFSwedaVersao::swdNenhum;
    bool arredonda = false;
    bool mfd = false; ///< and thermal
    const char* sufixo = "";
};

/// What the model letter and the firmware's version, as "1.1", make of the printer.
GeracaoSweda DetectarGeracaoSweda(char letra, QString versao);

} // namespace velvora::ecf::sweda
