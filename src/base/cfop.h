// The national table of fiscal operation codes: every code in force, from the entries (1, 2 and 3 thousands) to the
// exits (5, 6 and 7 thousands), with its description, and the entry under which a buyer books a seller's exit.
#pragma once

#include <QString>
#include <span>

namespace velvora {

enum class DirecaoDoCfop { Entrada, Saida };

/// What the buying shop does with what it buys: it decides the entry CFOP, whatever the seller's own operation was.
enum class OperacaoDoComprador { Comercializacao, Industrializacao, UsoOuConsumo, AtivoImobilizado };

struct Cfop {
    int codigo; ///< four digits, 1101 to 7949
    const char* descricao;

    constexpr DirecaoDoCfop Direcao() const { return codigo < 5000 ? DirecaoDoCfop::Entrada : DirecaoDoCfop::Saida; }
    /// 1 or 5 within the state, 2 or 6 between states, 3 or 7 with another country.
    constexpr int Ambito() const { return (codigo / 1000 - 1) % 4 + 1; }
};

/// Every code of the table, in ascending order.
std::span<const Cfop> Cfops();

/// Null for a code that the table lacks.
const Cfop* ProcurarCfop(int codigo);
bool CfopExiste(int codigo);

/// Each throws Recusa for a code that the table lacks. The text may be written bare ("5102") or with its point
/// ("5.102").
const Cfop& CfopDaTabela(int codigo);
const Cfop& CfopDaTabela(QStringView texto);
DirecaoDoCfop DirecaoDoCodigo(int codigo);
QString DescricaoDoCfop(int codigo);

/// The entry under which the buyer books the seller's exit `cfopDeSaida`, for the buyer's own `operacao`: a sale
/// within the state for resale (5102, 5101) is 1102, for the buyer's use or consumption 1556, for its fixed assets
/// 1551, for industrialisation 1101; goods under tax substitution (the seller's 54xx, or `sujeitaASubstituicao`) give
/// 1403, 1407, 1406 and 1401; fuel 1652, 1653 and 1651; a transport service 1352 for industrialisation and 1353
/// otherwise; a return of purchase (5202) is the return of a sale (1202);
/// between states the same in the 2000s, from abroad in the 3000s. Throws Recusa for a code that the table lacks, for
/// an entry, and for an exit that has no entry of its own for that operation.
int CfopDeEntrada(int cfopDeSaida, OperacaoDoComprador operacao, bool sujeitaASubstituicao = false);

/// What the shop does with what it books under its own entry CFOP, by the code's last three digits: use or
/// consumption (1556, 1407...), fixed assets (1551, 1406...), industrialisation (1101, 1401...), and resale otherwise.
OperacaoDoComprador OperacaoDaEntrada(int cfopDeEntrada);

/// The other way: the exit under which the buyer returns to the seller what it booked under `cfopDeEntrada` (1102
/// gives 5202, 2403 gives 6411, 1556 gives 5556). Throws Recusa for a code that the table lacks, for an exit, and for
/// an entry that is not a purchase or transfer that can be returned.
int CfopDeDevolucao(int cfopDeEntrada);

} // namespace velvora
