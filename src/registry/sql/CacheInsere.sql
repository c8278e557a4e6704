insert into norda.cache_cadastro (cnpj, uf, xml) values (:pCNPJ, :pUF, :pXML)
