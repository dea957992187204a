#include "sped/validadores.h"

#include "base/documentos/validador.h"
#include "base/texto.h"
#include "dfe/municipios/municipios.h"

namespace velvora::sped {

bool SPEDCampoUFValido(const QString& uf)
{
    return ValidarDocumento(docUF, uf).isEmpty();
}

bool SPEDCampoCNPJValido(const QString& cnpj)
{
    return cnpj.isEmpty() || ValidarCNPJ(cnpj).isEmpty();
}

bool SPEDCampoCPFValido(const QString& cpf)
{
    return cpf.isEmpty() || ValidarCPF(cpf).isEmpty();
}

bool SPEDCampoIEValido(const QString& inscricao, const QString& uf)
{
    return ValidarIE(inscricao, uf).isEmpty();
}

bool SPEDCampoCEPValido(const QString& cep, const QString& uf)
{
    return ValidarDocumento(docCEP, cep, uf).isEmpty();
}

bool SPEDCodMunValido(int codigo)
{
    constexpr int exterior = 9999999;
    return codigo == exterior || municipios::BuscarMunicipio(codigo);
}

bool SPEDCodGenValido(const QString& genero)
{
    return genero.size() == 2 && SoDigitos(genero);
}

bool SPEDCodConsValido(const QString& modelo, const QString& classe)
{
    if (classe.size() != 2 || !SoDigitos(classe))
        return false;

    const auto entre = [numero = classe.toInt()](int de, int ate) { return de <= numero && numero <= ate; };
    if (modelo == "06" || modelo == "28")
        return entre(1, 8);
    return modelo == "29" && (entre(0, 7) || entre(20, 27) || classe == "80" || entre(90, 97) || classe == "99");
}

bool SPEDPaisEhBrasil(const QString& codigo)
{
    return codigo == "01058" || codigo == "1058";
}

} // namespace velvora::sped
