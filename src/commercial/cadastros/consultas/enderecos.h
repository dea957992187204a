// The two web services that know addresses: one by postal code, the other by the street's name.
#pragma once

#include "commercial/cadastros/consultas/servicos_web.h"
#include "commercial/cadastros/consultas/soap_rpc.h"

namespace velvora {

struct EnderecoPostal {
    QString cep;
    QString logradouro;
    QString bairro;
    QString cidade;
    QString uf;

    bool operator==(const EnderecoPostal&) const = default;
};

class cepwsdlPortType {
public:
    explicit cepwsdlPortType(const ServicosWeb& servicos);

    // The street is empty for an unknown code.
    EnderecoPostal ConsultarCEP(const QString& usuario, const QString& senha, const QString& cep) const;

    struct Pagina {
        int qtdrecords = 0;
        std::vector<EnderecoPostal> enderecos; // three at most
    };
    Pagina ObterCEP(const QString& usuario, const QString& senha, const EnderecoPostal& procurado,
                    int primeiroRegistro) const;

private:
    ServicoSoap servico_;
};

// Both operations answer one address a line: see LeEnderecos.
class ICEP {
public:
    explicit ICEP(const ServicosWeb& servicos);

    QString LogradourosPorCep(const QString& cep) const;
    QString LogradourosPorNome(const QString& descricao, const QString& uf, const QString& totalDeRegistros) const;

private:
    ServicoSoap servico_;
};

// Lines of the form "CEP - street - district - city - state". Only a hyphen between blanks separates fields.
std::vector<EnderecoPostal> LeEnderecos(const QString& linhas);

} // namespace velvora
