// What the CNAB 400 files of most banks share. A bank's writer takes these records or blocks and adds
// its own fields; its reader lets LerCabecalho400 read the header:
//
//     Registro registro = CabecalhoDeRemessa400(*this, remessa);
//     registro.ComZeros(27, 46, Cedente().CodigoCedente).Numero(111, 117, remessa.Numero, "número da remessa");
//     remessa.AdicionarNumerado(registro.EmMaiusculas());
#pragma once

#include "boleto/cnab/registro.h"

namespace velvora::boleto {

class Remessa;
class Retorno;
class TVEVaBancoClass;
struct TVEVaSacado;
class TVEVaTitulo;

/// The remittance header: "01REMESSA01" and "COBRANCA" (1-26), the issuer's name (47-76), the bank and
/// its name for files (77-94) and the day of the remittance (95-100). The bank adds its block of agency,
/// account or agreement (27-46) and what follows position 100; the record's number is the Remessa's.
Registro CabecalhoDeRemessa400(const TVEVaBancoClass& banco, const Remessa& remessa);

/// A detail's amounts, 161 to 218: interest (161-173), the discount's limit date as the bank writes it
/// (174-179) and its amount (180-192), IOF (193-205) and abatement (206-218).
Registro& EscreverValores400(Registro& detalhe, const TVEVaTitulo& titulo, QAnyStringView dataDoDesconto);
/// The same, with the day of the discount as a date, or zeros where it is absent.
Registro& EscreverValores400(Registro& detalhe, const TVEVaTitulo& titulo, QDate dataDoDesconto);

/// How a bank's detail names its payer, 219 to 314.
struct SacadoDoDetalhe400 {
    QAnyStringView tipo;    ///< 219-220
    int larguraDoNome = 40; ///< from 235
    /// 275-314, as one text: given in its parts, it is written with no text made of them first.
    std::initializer_list<QAnyStringView> endereco;
};
/// The payer's kind and number (219-234), name and address. The bank adds what follows 314.
Registro& EscreverSacado400(Registro& detalhe, const TVEVaSacado& sacado, const SacadoDoDetalhe400& formato);

/// Reads the return header: checks the bank (77-79), takes the day of the file (95-100) and its number
/// from where the bank writes it. The issuer is the bank's to check or copy.
void LerCabecalho400(Retorno& retorno, int numeroDe, int numeroAte);

} // namespace velvora::boleto
