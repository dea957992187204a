// What the CNAB 240 files of every bank share, by the banks' association's layout. A bank's writer
// takes these records and adds its own fields to them; its reader lets LerCabecalho240 read the header:
//
//     remessa.Adicionar(CabecalhoDeArquivo240(*this, remessa, Cedente().Nome)
//                           .Digitos(33, 52, Cedente().Convenio)     // the bank's own block
//                           .Literal(164, "040"));
//
// One batch to a file, numbered 0001; the segments' own start is Remessa::Segmento.
#pragma once

#include "boleto/cnab/registro.h"

#include <functional>

namespace velvora::boleto {

class LinhaDeRetorno;
class Remessa;
class Retorno;
class TVEVaBancoClass;
class TVEVaCedente;
struct TVEVaSacado;
struct TVEVaSacadoAvalista;
class TVEVaTitulo;

/// Record type 0: the bank (1-8), the issuer's kind and number (18-32), `nomeDoCedente` and the bank's
/// name for files (73-132), and "1" with the day of the remittance (143-151). The bank adds its block
/// of agreement, agency and account (33-72) and what follows position 151.
Registro CabecalhoDeArquivo240(const TVEVaBancoClass& banco, const Remessa& remessa, const QString& nomeDoCedente);

/// Record type 1 of a batch of charges: the bank and "0001" (1-7), "1R01" and "00" (8-13), the issuer's
/// kind and number (18-33) and name (74-103), and the day of the remittance (192-199). The bank adds the
/// layout's version (14-16), its block of agreement, agency and account (34-73) and its numbers.
Registro CabecalhoDoLote240(const TVEVaBancoClass& banco, const Remessa& remessa);

/// A code of segment P and the date that goes with it.
struct Encargo240 {
    const char* codigo;
    QDate data = {}; ///< written as zeros when absent or when the title has no amount for it
};

/// Segment P, 118 to 195: interest (118-141), discount (142-165), IOF (166-180) and abatement (181-195).
/// Interest and discount are zeros where the title has none.
Registro& EscreverEncargos240(Registro& segmentoP, const TVEVaTitulo& titulo, const Encargo240& juros,
                              const Encargo240& desconto);
/// "1" when the title has interest, else "3": the code of most banks.
const char* CodigoDeJuros240(const TVEVaTitulo& titulo);

/// Segment P, 221 to 223: the protest code and its day count, which must fit in two digits.
Registro& EscreverProtesto240(Registro& segmentoP, const char* codigo, int dias);
/// "1" (protest after so many calendar days) when the title has a protest date, else "3".
const char* CodigoDeProtesto240(const TVEVaTitulo& titulo);

/// "1" for a person, "2" for a company, "9" for anything else.
const char* TipoDePessoa240(TVEVaPessoa pessoa);
/// "0" without a guarantor's number, else TipoDePessoa240.
const char* TipoDoAvalista240(const TVEVaSacadoAvalista& avalista);

/// What segment Q carries of a payer, 18 to 212. Payer and guarantor names are `larguraDosNomes`
/// wide, from 34 and from 170; the address is street, number and complement; 210-212, the correspondent
/// bank, are zeros unless the bank leaves them blank.
struct SacadoDoSegmentoQ {
    const char* tipoDoSacado;
    const char* tipoDoAvalista;
    int larguraDosNomes = 40;
    bool bancoCorrespondente = true;
};
/// The payer's texts that segment Q takes: views of the title's own, which a bank may point at trimmed or cleaned
/// ones of its making, so that no title's payer is copied for its segment.
struct PagadorDoSegmentoQ {
    explicit PagadorDoSegmentoQ(const TVEVaSacado& sacado);

    QStringView cnpjcpf, nome, logradouro, numero, complemento, bairro, cep, cidade, uf;
    QStringView inscricaoDoAvalista, nomeDoAvalista;
};
Registro SegmentoQ240(Registro segmento, const PagadorDoSegmentoQ& pagador, const SacadoDoSegmentoQ& formato);
Registro SegmentoQ240(Registro segmento, const TVEVaSacado& sacado, const SacadoDoSegmentoQ& formato);

/// Record type 5: the bank, "0001" and "5" (1-8) and the batch's records, itself included (18-23).
/// Add it after the last segment.
Registro TrailerDoLote240(const Remessa& remessa);
/// Record type 9: the bank, "9999" and "9" (1-8), one batch (18-23) and the file's records, itself
/// included (24-29). Add it after the batch's trailer.
Registro TrailerDoArquivo240(const Remessa& remessa);

/// The issuer's agreement, agency and account as the bank's block of the file header has them.
using CopiaDaConta = std::function<void(const LinhaDeRetorno& cabecalho, TVEVaCedente& cedente)>;

/// Reads the file header of a return: checks the bank (1-3), takes the day (144-151) and number
/// (158-163) of the file, and then either checks the issuer's number (18-32) or copies the issuer:
/// kind and number, name (73-102), and what `copiarConta` takes of the bank's block.
void LerCabecalho240(Retorno& retorno, const CopiaDaConta& copiarConta);

} // namespace velvora::boleto
