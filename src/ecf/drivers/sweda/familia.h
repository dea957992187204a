// What the printers that speak the Sweda text protocol share beyond the frame: the long answers, asked for a part at a
// time with "++", and the records of the tax-rate table.
#pragma once

#include "base/arredondamento.h"
#include "ecf/motor_de_comandos.h"
#include "ecf/tabelas.h"

namespace velvora::ecf::sweda {

/// A long answer of more parts than this is a printer that never ends it.
constexpr int partesDaRespostaLonga = 5000;

/// Decimal digits with zeros on the left; a number too long for its field raises EVEVaECFCMDInvalido before anything
/// is sent, for the printer would keep only its first digits.
QByteArray Digitos(Decimal valor, int largura, int casas = 0);

/// Sends the command, asks for the parts that follow until the end mark, and gives the lines. A refused question ends
/// the answer with what came; the printer is told to give up the rest with "41".
QByteArrayList LerRespostaLonga(MotorDeComandos& driver, const QByteArray& comando);

/// The rate records of the table groups "293" to "295", each asked only when the one before answered: 15 records
/// of 7 characters when `curtos`, else of 16.
QByteArray RegistrosDasAliquotas(MotorDeComandos& driver, bool curtos);

/// The records of a type "T" or "S" and a number above 0, with the rate's hundredths of percent at `posicaoDaTaxa`.
void AdicionarAliquotas(TVEVaECFAliquotas& aliquotas, const QByteArray& registros, qsizetype tamanho,
                        int posicaoDaTaxa);

} // namespace velvora::ecf::sweda
