// Return files as a bank sends them to the issuer of TesteDeCobranca, file number 31 of 12 April 2024.
#pragma once

#include "support/boleto/cobranca.h"

namespace velvora::test {

/// Of the bank whose three digits are `banco`: its header has the issuer's number and name and the
/// file's day and number; `cabecalho` adds the bank's own fields or overrides any. Each detail is a
/// segment (from 14) or a record (from 1); the trailers count the records.
QByteArray RetornoCnab240(const QByteArray& banco, const std::vector<Posicoes>& detalhes, const Posicoes& cabecalho);
QByteArray RetornoCnab400(const QByteArray& banco, const std::vector<Posicoes>& detalhes, const Posicoes& cabecalho);

/// Banco do Brasil's, with the agreement, agency and account in the header.
QByteArray Retorno240(const std::vector<Posicoes>& detalhes, const Posicoes& cabecalho = {});
QByteArray Retorno400(const std::vector<Posicoes>& detalhes, const Posicoes& cabecalho = {});

/// The same CNAB 240 details with a blank where the record type goes (8), as some banks write them.
std::vector<Posicoes> SemTipoDeRegistro(std::vector<Posicoes> detalhes);

/// The details of a return: `antes`, then the segments of each title in turn.
std::vector<Posicoes> Segmentos(std::vector<Posicoes> antes, std::initializer_list<std::vector<Posicoes>> titulos);

} // namespace velvora::test
