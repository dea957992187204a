// The issuer (cedente, or beneficiário): who is paid, and into which account.
#pragma once

#include "boleto/tipos.h"

namespace velvora::boleto {

class TVEVaBanco;

class TVEVaCedente {
public:
    explicit TVEVaCedente(const TVEVaBanco& banco) : banco_(&banco) {}

    QString Nome;
    TVEVaPessoa TipoInscricao = pJuridica;
    QString Logradouro, NumeroRes, Complemento, Bairro, Cidade, UF, CEP, Telefone;

    QString AgenciaDigito, ContaDigito;
    QString CodigoCedente, CodigoTransmissao, Modalidade, Convenio;
    TVEVaTipoCarteira TipoCarteira = tctSimples;
    TVEVaResponEmissao ResponEmissao = tbCliEmite;
    TVEVaCaracTitulo CaracTitulo = tcSimples; ///< copied into each new title
    quint8 TipoDocumento = 0;

    /// Validated as the kind that TipoInscricao names, so set that first. Kept formatted; may be blank.
    void SetCNPJCPF(const QString& numero);
    const QString& CNPJCPF() const { return cnpjCpf_; }
    /// Its digits alone, as the files carry it: made once, not for each title.
    const QString& DigitosDoCNPJCPF() const { return digitosDoCnpjCpf_; }

    /// A whole number takes the width that the bank gives it, so choose the bank first.
    void SetAgencia(const QString& agencia);
    void SetConta(const QString& conta);
    const QString& Agencia() const { return agencia_; }
    const QString& Conta() const { return conta_; }

private:
    const TVEVaBanco* banco_;
    QString cnpjCpf_, digitosDoCnpjCpf_, agencia_, conta_;
};

} // namespace velvora::boleto
