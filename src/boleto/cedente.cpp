/*
 * Checks and stores the issuer's document number, and fits agency and account to the width of the
 * bank chosen when each is set; choosing another bank later does not resize them.
 */
#include "boleto/cedente.h"

#include "base/documentos/formatar.h"
#include "base/documentos/validador.h"
#include "base/texto.h"
#include "boleto/banco.h"

namespace velvora::boleto {

void TVEVaCedente::SetCNPJCPF(const QString& numero)
{
    if (numero.trimmed().isEmpty() || numero == cnpjCpf_) {
        cnpjCpf_ = numero;
    } else {
        const QString erro = ValidarDocumento(TipoInscricao == pFisica ? docCPF : docCNPJ, numero);
        if (!erro.isEmpty())
            throw ErroDeBoleto(erro, {Ajuste::CNPJCPF});
        cnpjCpf_ = FormatarCNPJouCPF(numero);
    }
    // Derived on both branches, so the digits match the stored text even when it is blank.
    digitosDoCnpjCpf_ = SomenteNumeros(cnpjCpf_);
}

void TVEVaCedente::SetAgencia(const QString& agencia)
{
    agencia_ = NaLarguraDoBanco(agencia, (*banco_)->TamanhoAgencia);
}

void TVEVaCedente::SetConta(const QString& conta)
{
    conta_ = NaLarguraDoBanco(conta, (*banco_)->TamanhoConta);
}

} // namespace velvora::boleto
